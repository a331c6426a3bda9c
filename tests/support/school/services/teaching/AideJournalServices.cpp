#include "tests/support/school/services/teaching/AideJournalServices.h"

#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/services/timetable/ServiceRelationMatiereMatiereGEP.interface.h"

namespace qv {
namespace test {

QV_ENREGISTREUR_ESSAI_(IServiceRelationGroupeComposante)
QV_ENREGISTREUR_ESSAI_(IServiceSaisiePrecision)
// The relaxations' service lives with the timetable's, above the teaching's.
QV_ENREGISTREUR_ESSAI_(IServiceRelationAssouplissementMatiereRessource)
QV_ENREGISTREUR_ESSAI_(IServiceRelationMatiereMatiereGEP)
QV_STANDIN_JOURNALISE_(IServiceRelationGroupeComposante)
QV_STANDIN_JOURNALISE_(IServiceSaisiePrecision)
QV_STANDIN_JOURNALISE_(IServiceRelationAssouplissementMatiereRessource)
QV_STANDIN_JOURNALISE_(IServiceRelationMatiereMatiereGEP)

void CreerServicesJournalises(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TJournalEssai* AJournal) {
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
