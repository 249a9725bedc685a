kes_fuzz_target(gut_document_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/gut_document_fuzz.cpp LIBS kes_shell)
