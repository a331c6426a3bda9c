// What the tests of the teaching's cascades share: the people's cascades' journal and stand-ins
// (tests/support/school/services/people/AideJournalPersonnes.h) and those of the teaching's own
// interfaces (the groups' components, the precision entries) and of the subjects' relaxations and
// national links, each noting in the journal before recording.
#pragma once

#include "school/services/core/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/teaching/I_ServiceRelationGroupeComposante.h"
#include "school/services/teaching/I_ServiceSaisiePrecision.h"
#include "school/services/teaching/ServicesMatiereProvisoires.h"
#include "tests/support/school/services/people/AideJournalPersonnes.h"

namespace qv {
namespace test {

QV_ENREGISTREUR_ESSAI_(IServiceRelationGroupeComposante)
QV_ENREGISTREUR_ESSAI_(IServiceSaisiePrecision)
// The relaxations' service lives with the timetable's, above the teaching's.
QV_ENREGISTREUR_ESSAI_(IServiceRelationAssouplissementMatiereRessource)
#undef QV_ENREGISTREUR_ESSAI_
QV_STANDIN_JOURNALISE_(IServiceRelationGroupeComposante)
QV_STANDIN_JOURNALISE_(IServiceSaisiePrecision)
QV_STANDIN_JOURNALISE_(IServiceRelationAssouplissementMatiereRessource)
QV_STANDIN_JOURNALISE_(IServiceRelationMatiereMatiereGEP)
#undef QV_STANDIN_JOURNALISE_
#undef QV_STANDIN_JOURNALISE_CLASSE_
#undef QV_OPERATION_JOURNALISEE_
#undef QV_NOM_ARGUMENT_ESSAI_

// Every journalling stand-in registered in AListe over ABase, noting in AJournal: the people's
// cascades', then the teaching's.
inline void CreerServicesJournalises(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal) {
  CreerServicesJournalisesPersonnes(AListe, ABase, AJournal);
#define QV_JOURNALISER_(I) Creer<TJournal##I>(AListe, ABase, AJournal);
  QV_JOURNALISER_(IServiceRelationAssouplissementMatiereRessource)
  QV_JOURNALISER_(IServiceRelationMatiereMatiereGEP)
  QV_JOURNALISER_(IServiceRelationGroupeComposante)
  QV_JOURNALISER_(IServiceSaisiePrecision)
#undef QV_JOURNALISER_
}

}  // namespace test
}  // namespace qv
