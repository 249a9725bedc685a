kes_fuzz_target(kes_document_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/kes_document_fuzz.cpp LIBS kes_shell)
