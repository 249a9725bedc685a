kes_fuzz_target(wav_audio_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/wav_audio_fuzz.cpp LIBS vesk_importers)
