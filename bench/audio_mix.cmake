kes_benchmark(audio_mix SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_mix_bench.cpp LIBS vesk_audio GTest::gtest)
