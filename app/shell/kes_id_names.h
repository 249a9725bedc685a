// The command names of kes_ids.h and of the framework, for the desktop script ("command ID_FILE_OPEN").
#pragma once

#include <map>
#include <string>

const std::map<std::string, unsigned>& KesCommandNames();
