// The meetings' services reached over the network by their wire indexes on the served base's
// list: for each interface, one client's call is done and the other logged-in client hears of it;
// a "SIMULATION" call after it (a deletion, or an empty array's) changes neither the base nor
// its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/I_ServiceDisponibiliteRencontre.h"
#include "school/services/life/I_ServiceRelationClasseSessionRencontre.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/I_ServiceRelationSessionRencontreProfSalle.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/life/TableDor_DisponibiliteRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
// The calls of the cases from APremier to ADernier, each with two clients of its own (split over
// two tests: past four pairs on one served base, the next pair's connection was closed).
class RencontresReseau : public essai::EcoleServieParIndiceTest {
 protected:
  // Both bounds are inclusive positions in the table of eight cases, so ADernier may be 7 at most.
  // It returns void because the ASSERT macros leave the function with a bare return.
  void Appeler(size_t APremier, size_t ADernier);
};

// Prepares the rows, describes all eight cases with their numbers, then plays the requested range.
// A fatal failure in one case returns at once and the following ones are not played.
void RencontresReseau::Appeler(size_t APremier, size_t ADernier) {
  // The numbers of the prepared rows, handed out of the preparation so that the cases can name
  // them. Rencontre is a meeting to which no guardian is attached here, Commune the one that both
  // guardians share.
  struct TPrepares {
    Cardinal Session, Eleve, Professeur, Responsable, Matiere, Classe, Salle, Rencontre, Commune;
  };
  const TPrepares P = Preparer([&] {
    // Starts with all numbers at zero; the services' Creer calls then fill them through their last
    // argument.
    TPrepares R{};
    GetServiceProfesseur(Liste())->Creer(u"Durand", u"Claire", R.Professeur);
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), R.Eleve);
    GetServiceResponsable(Liste())->Creer(u"Bernard", u"Paul", u"", 0, R.Responsable);
    // Creates a row in whichever table it is given. The record type comes from the table's class,
    // hence the pointer is removed from the deduced type first. The default content is set before
    // AChanger runs, otherwise it would overwrite the caller's values.
    const auto Nouveau = [&](auto* ATable, auto AChanger) {
      typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement E;
      ATable->InitialiserContenu(E);
      AChanger(E);
      return ATable->Creer(E);
    };
    R.Matiere = Nouveau(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) { M.Code = M.Libelle = u"MATHS"; });
    GetServiceClasse(Liste())->Creer(u"6A", false, R.Classe);
    R.Salle = Nouveau(Xi().Table<TXiSalle>(), [](TypeSalle& S) { S.Nom = u"B12"; });
    // The numbers follow the order in which the wire call of the first case names them: start
    // 1020, length 120, meeting length 5.
    GetServiceSessionRencontre(Liste())->Creer(u"Novembre", EncodeDate(2026, 11, 20), 1020, 120, 5,
                                               Xi().Table<TXiPeriodeCalendrier>()->NumeroPeriodeAnneeComplete(), false,
                                               GCMR_LaPlusEnseignee, R.Session);
    GetServiceRencontre(Liste())->Creer(R.Session, R.Eleve, R.Professeur, R.Rencontre);
    // The student's two legal guardians in one meeting, which a separation copies for the second.
    Cardinal Second = 0, Lien = 0;
    GetServiceResponsable(Liste())->Creer(u"Bernard", u"Anne", u"", 0, Second);
    // Rank 1 links the first guardian and rank 2 the second, and the rank is also stored as
    // ResponsableLegal. Both links are needed for the student to have two legal guardians.
    for (const Cardinal Rang : {1u, 2u})
      Nouveau(Xi().Table<TXiRelationEleveResponsable>(), [&](TypeRelationEleveResponsable& L) {
        L.NumeroEleve = R.Eleve, L.NumeroResponsable = Rang == 1 ? R.Responsable : Second, L.ResponsableLegal = Rang;
      });
    // Same session, student and teacher as the first meeting; what sets it apart is the two
    // guardians attached just below. Lien merely receives the numbers of those links and is not
    // used afterwards.
    GetServiceRencontre(Liste())->Creer(R.Session, R.Eleve, R.Professeur, R.Commune);
    GetServiceRelationRencontreResponsable(Liste())->Creer(R.Commune, R.Responsable, Lien);
    GetServiceRelationRencontreResponsable(Liste())->Creer(R.Commune, Second, Lien);
    return R;
  });
  // One case: the real call, the table it must lengthen by one row, and the dry run made on the
  // same service. The entries below are positional, so the order of these fields must not change.
  struct TCas {
    const char* Nom;
    TGUID Service;
    const char* Operation;
    std::vector<essai::TValeur> Valeurs;
    // Held through the common base class so that tables of different row types fit in one array;
    // the loop needs nothing but their row count.
    TXiClientServeur_* Table;
    const char* OperationEssai;
    std::vector<essai::TValeur> Essai;
  };
  // The positions matter: the tests pick ranges by index, and the check after the loop counts on
  // the availability being number 5. The dry runs that delete name prepared rows, which therefore
  // exist whatever the real call does. The availability sends 45 entries, all 0xFF.
  const TCas Cas[] = {
      {"session", IServiceSessionRencontre::IID, "Creer",
       {V("ALibelle", String(u"Mars")), V("AJour", TDateTime(EncodeDate(2027, 3, 12))), V("ADebutSession", Cardinal(1000)),
        V("ADuree", Cardinal(90)), V("ADureeRencontre", Cardinal(10)),
        V("ANumeroPeriodeCalendrier", Xi().Table<TXiPeriodeCalendrier>()->NumeroPeriodeAnneeComplete())},
       Xi().Table<TXiSessionRencontre>(), "Supprimer", {V("ANumeroSessionRencontre", P.Session)}},
      {"meeting", IServiceRencontre::IID, "Creer",
       {V("ANumeroSessionRencontre", P.Session), V("ANumeroEleve", P.Eleve), V("ANumeroProfesseur", P.Professeur)},
       Xi().Table<TXiRencontre>(), "Supprimer", {V("ANumeroRencontre", P.Rencontre)}},
      {"meeting subject", IServiceRelationRencontreMatiere::IID, "Creer",
       {V("ANumeroRencontre", P.Rencontre), V("ANumeroMatiere", P.Matiere)}, Xi().Table<TXiRelationRencontreMatiere>(),
       "NettoyerSurSuppressionMatiere", {V("ANumeroMatiere", P.Matiere)}},
      {"meeting guardian", IServiceRelationRencontreResponsable::IID, "Creer",
       {V("ANumeroRencontre", P.Rencontre), V("ANumeroResponsable", P.Responsable)},
       Xi().Table<TXiRelationRencontreResponsable>(), "SupprimerTableau", {}},
      {"session class", IServiceRelationClasseSessionRencontre::IID, "Creer",
       {V("ANumeroClasse", P.Classe), V("ANumeroSession", P.Session)}, Xi().Table<TXiRelationClasseSessionRencontre>(),
       "SupprimerTableau", {}},
      {"availability", IServiceDisponibiliteRencontre::IID, "Creer",
       {V("ANumeroSessionRencontre", P.Session), V("AGenreRencontre", GR_Professeur), V("ANumeroRencontre", P.Professeur),
        V("AIndisponibilites", TypeDynArrayIndisponibiliteRencontre(45, 0xFFu))},
       Xi().Table<TXiDisponibiliteRencontre>(), "SupprimerTableau", {}},
      {"teacher's room", IServiceRelationSessionRencontreProfSalle::IID, "AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero",
       {V("ANumeroProfesseur", P.Professeur), V("ANumeroSession", P.Session), V("ANumeroSalle", P.Salle)},
       Xi().Table<TXiRelationSessionRencontreProfSalle>(), "SupprimerTableau", {}},
      {"guardians separated", IServiceRencontre::IID, "SeparerResponsablesDElevePourSession",
       {V("ANumeroEleve", P.Eleve), V("ANumeroSession", P.Session)}, Xi().Table<TXiRencontre>(), "Supprimer",
       {V("ANumeroRencontre", P.Commune)}},
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  for (size_t I = APremier; I <= ADernier; ++I) {
    const TCas& K = Cas[I];
    // Adds the case's name to failures raised inside the helper too, which knows nothing of the
    // cases.
    SCOPED_TRACE(K.Nom);
    // Counted anew for each case, since the preparation and the earlier cases may already have
    // added rows to the same table.
    const Cardinal Avant = K.Table->NombreArticles();
    TEssai Resultat;
    ASSERT_NO_FATAL_FAILURE(
        AppelerPuisEssayer({essai::RequeteOperation(*Liste(), K.Service, K.Operation, K.Valeurs)},
                           essai::RequeteOperation(*Liste(), K.Service, K.OperationEssai, K.Essai, Simulation), Resultat))
        << K.Nom;
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << K.Nom;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres) << K.Nom;
    // Covers both calls at once. With two meetings before the case, the creation makes three; had
    // the trial deletion of P.Rencontre been kept, the count would be back at two.
    EXPECT_EQ(K.Table->NombreArticles(), Avant + 1) << K.Nom;
  }
  // The last check concerns case 5 alone. The range 4 to 6 goes on, while 0 to 3 stops on its
  // upper bound and 7 to 7 on its lower one.
  if (APremier > 5 || ADernier < 5) return;
  // The row made by the call is taken to be the last of the table's list.
  const TypeDisponibiliteRencontre D =
      Xi().Table<TXiDisponibiliteRencontre>()->Lire(Xi().Table<TXiDisponibiliteRencontre>()->ListeNumeros().back());
  // The request's ANumeroRencontre carried a teacher's number, as its kind GR_Professeur says, and
  // that number ends up in NumeroElement.
  EXPECT_EQ(D.NumeroElement, P.Professeur);
  // Index 44 is the last of the 45 entries sent, so the array crossed the network over its full
  // length.
  EXPECT_EQ(D.Indisponibilites[44], 0xFFu);
}

// Four cases, the largest group that one served base takes here.
TEST_F(RencontresReseau, SessionsRencontresMatieresResponsablesLAutreEstPrevenu) { Appeler(0, 3); }
TEST_F(RencontresReseau, ClassesDisponibilitesSallesLAutreEstPrevenu) { Appeler(4, 6); }
// Played alone, the separation finds just the two prepared meetings of the student in the session,
// without the extra one that case 1 creates. One added row means that only the shared meeting was
// copied.
TEST_F(RencontresReseau, ResponsablesSeparesLAutreEstPrevenu) { Appeler(7, 7); }

}  // namespace
}  // namespace qv
