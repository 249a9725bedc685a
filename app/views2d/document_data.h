// The case data behind a view of the movie or the diagrams: the scene views' one look-up.
#pragma once

#include "platform/kesmv/mv_document_data.h"
