// The dossiers, their elements, places, subjects and actors, the sanctions, the exemptions and
// the student statuses reached over the network by their wire indexes on the served base's list:
// one client calls each service once, the other logged-in client hears of the first change; a
// "SIMULATION" call changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using DossiersReseau = essai::EcoleServieParIndiceTest;

// Writes a starting set of records straight into the tables, sends eight real calls and one
// simulated call, then compares the tables with what the preparation left. The preparation returns
// the record numbers that the requests refer to, together with the counts of three tables.
// AppelerPuisEssayer receives the real calls first and the simulated one apart, and fills Resultat
// with that last call's reply and the file contents before and after it. The table checks
// therefore see the effect of all nine calls.
TEST_F(DossiersReseau, ChaqueServiceParIndiceLAutreEstPrevenu) {
  // The first row holds the numbers of the prepared records; the second holds table counts, used
  // as baselines for the final checks.
  struct TPrepares {
    Cardinal Eleve, Objet, Nature, Matiere, Element;
    Integer Objets, Lieux, Acteurs;
  };
  const TPrepares P = Preparer([&] {
    TPrepares R{};
    // The student's number comes back through the last argument, so this call must precede the
    // dossier and the exemption, which both store it.
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), R.Eleve);
    TypeObjetDossier O;
    Xi().Table<TXiObjetDossier>()->InitialiserContenu(O);
    O.Libelle = u"Objet de l'essai";
    R.Objet = Xi().Table<TXiObjetDossier>()->Creer(O);
    TypeNatureSanction N;
    Xi().Table<TXiNatureSanction>()->InitialiserContenu(N);
    N.Libelle = u"Nature de l'essai";
    N.GenreSanction = GS_Blame;
    R.Nature = Xi().Table<TXiNatureSanction>()->Creer(N);
    TypeMatiere M;
    Xi().Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"Matière de l'essai";
    M.Code = u"MESSAI";
    R.Matiere = Xi().Table<TXiMatiere>()->Creer(M);
    TypeDossier D;
    Xi().Table<TXiDossier>()->InitialiserContenu(D);
    D.NumeroEleve = R.Eleve;
    D.NumeroObjetDossier = R.Objet;
    // Zeroed by the braces rather than by InitialiserContenu, so the fields not set below, such as
    // its dates, stay at zero.
    TypeDispense X{};
    X.NumeroEleve = R.Eleve;
    X.NumeroMatiere = R.Matiere;
    // The element links a dossier to an exemption, both created inside the braces. A braced list
    // is evaluated left to right, so the dossier is written first, then the exemption, then the
    // element that holds their numbers.
    R.Element = Xi().Table<TXiElementDossier>()->Creer(
        {0, Xi().Table<TXiDossier>()->Creer(D), GE_Dispense, Xi().Table<TXiDispense>()->Creer(X), false});
    // Counted after the prepared subject is created, so the baseline includes it and the later "+
    // 1" stands for the network call alone. Differences are used because these tables may already
    // hold records.
    R.Objets = Xi().Table<TXiObjetDossier>()->NombreArticles();
    R.Lieux = Xi().Table<TXiLieuDossier>()->NombreArticles();
    R.Acteurs = Xi().Table<TXiActeurDossier>()->NombreArticles();
    return R;
  });
  // Builds one request from an operation's name: EntreeOperation gives its index and encoded
  // input, and RequeteAppel wraps them with the list's network identifier. The annexes are empty
  // unless given, which makes the call a real one.
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree,
                                                           AAnnexes);
  };
  TypeObjetDossier Objet;
  Xi().Table<TXiObjetDossier>()->InitialiserContenu(Objet);
  Objet.Libelle = u"Objet du réseau";
  Objet.DossierObligatoire = true;
  TypeSanction Sanction;
  Xi().Table<TXiSanction>()->InitialiserContenu(Sanction);
  Sanction.NumeroEleve = P.Eleve;
  Sanction.NumeroNatureSanction = P.Nature;
  Sanction.NumeroObjetDossier = P.Objet;
  // Only the two dates are set here, not the duration, which is checked at the end.
  Sanction.DateDebut = EncodeDate(2027, 3, 10);
  Sanction.DateFin = EncodeDate(2027, 3, 12);
  TypeDossier Dossier;
  Xi().Table<TXiDossier>()->InitialiserContenu(Dossier);
  Dossier.NumeroEleve = P.Eleve;
  Dossier.NumeroObjetDossier = P.Objet;
  Dossier.Commentaire = u"Cour";
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  // A fatal failure inside the helper only leaves the helper; this wrapper stops the test as well,
  // so that the checks below never read an unfilled Resultat.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel(IServiceObjetDossier::IID, "Creer", {V("AObjetDossier", Objet)}),
       Appel(IServiceLieuDossier::IID, "Creer", {V("AGenreLieu", LD_VieScolaire), V("ANom", String(u"Préau"))}),
       Appel(IServiceActeurDossier::IID, "Creer",
             {V("AActeurDossier", TypeActeurDossier{0, OCAD_Utilisateur, u"Le surveillant"})}),
       Appel(IServiceSanction::IID, "Creer", {V("ASanction", Sanction)}),
       Appel(IServiceDossier::IID, "CreerSurModele", {V("ADossier", Dossier)}),
       Appel(IServiceElementDossier::IID, "ModifierPublicationWeb",
             {V("ANumeroElementDossier", P.Element), V("AEstPublie", Boolean(true))}),
       Appel(IServiceDispense::IID, "Creer",
             {V("ANumeroEleve", P.Eleve), V("ANumeroMatiere", P.Matiere), V("ADateDebut", EncodeDate(2027, 1, 4)),
              V("ADateFin", EncodeDate(2027, 1, 29)), V("ACommentaire", String(u"Certificat"))}),
       Appel(IServiceStatutEleve::IID, "Creer", {V("ALibelleLong", String(u"Scolaire"))})},
      Appel(IServiceStatutEleve::IID, "Creer", {V("ALibelleLong", String(u"Essai"))}, Simulation), Resultat));
  // The simulated call must itself succeed: a refused call would also leave the file unchanged,
  // and the next check would prove nothing.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  EXPECT_EQ(Xi().Table<TXiObjetDossier>()->NombreArticles(), P.Objets + 1);
  EXPECT_EQ(Xi().Table<TXiLieuDossier>()->NombreArticles(), P.Lieux + 1);
  EXPECT_EQ(Xi().Table<TXiActeurDossier>()->NombreArticles(), P.Acteurs + 1);
  const TXiSanction& Sanctions = *Xi().Table<TXiSanction>();
  // The preparation makes no sanction, so the only one comes from the network. Fatal because
  // front() on an empty list is undefined.
  ASSERT_EQ(Sanctions.NombreArticles(), 1);
  // Both end dates count: 10, 11 and 12 March make 3 days, where a plain difference of the dates
  // would give 2.
  EXPECT_EQ(Sanctions.Lire(Sanctions.ListeNumeros().front()).Duree, Single(3));
  const TXiDossier& Dossiers = *Xi().Table<TXiDossier>();
  // The prepared dossier plus the one made by CreerSurModele; the other calls, the sanction and
  // the exemption among them, must add none.
  ASSERT_EQ(Dossiers.NombreArticles(), 2);
  // The element published, its dossier too.
  EXPECT_TRUE(Dossiers.Lire(Xi().Table<TXiElementDossier>()->Lire(P.Element).NumeroDossier).PublicationWeb);
  // One exemption from the preparation and one from the network call.
  EXPECT_EQ(Xi().Table<TXiDispense>()->NombreArticles(), 2);
  const TXiStatutEleve& Statuts = *Xi().Table<TXiStatutEleve>();
  // Two creations were sent, "Scolaire" for real and "Essai" as a simulation; a count of 2 would
  // mean that the simulated one had been kept.
  ASSERT_EQ(Statuts.NombreArticles(), 1);
  EXPECT_EQ(Statuts.Lire(Statuts.ListeNumeros().front()).LibelleLong, u"Scolaire");
}

}  // namespace
}  // namespace qv
