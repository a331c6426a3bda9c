// The character entity references of HTML 4.01 (its Latin-1, symbol and special sets).
#pragma once

#include "core/base/EntiteSgml.h"

namespace qv {

// The base set (without "&apos;") plus the 248 other entities of HTML 4.01, "&nbsp;" (160)
// to "&euro;" (8364).
class TEntitesHtml : public TEntitesSgml {
 public:
  TEntitesHtml();
};

// The process-wide table, created on first use.
const TEntitesHtml& EntitesHtml();

}  // namespace qv
