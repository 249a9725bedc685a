find_package(EXPAT REQUIRED)
kes_benchmark(xml_graph SOURCES ${CMAKE_CURRENT_LIST_DIR}/xml_graph_bench.cpp LIBS vesk_importers EXPAT::EXPAT)
