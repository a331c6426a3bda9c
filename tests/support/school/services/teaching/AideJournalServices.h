// What the tests of the teaching's cascades share: the people's cascades' journal and stand-ins
// (tests/support/school/services/people/AideJournalPersonnes.h) and those of the teaching's own
// interfaces (the groups' components, the precision entries) and of the subjects' relaxations and
// national links (AideJournalServices.cpp), each noting in the journal before recording.
#pragma once

#include "tests/support/school/services/people/AideJournalPersonnes.h"

namespace qv {
namespace test {

// Every journalling stand-in registered in AListe over ABase, noting in AJournal: the people's
// cascades', then the teaching's.
void CreerServicesJournalises(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal);

}  // namespace test
}  // namespace qv
