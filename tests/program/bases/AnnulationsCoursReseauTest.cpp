// The server's own calls of the direct course-cancellation service on the served base (the
// current base): each creation, change of weeks and deletion is one commit of one command of the
// cancellations' table at the end of the base file; the cut of the timetable from a week trims
// the cancellations through the same service, a cancellation left without a week deleted; a
// service that raises answers false and appends nothing. The base read again from its file holds
// what was committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/DateHeure.h"
#include "school/services/timetable/VltAnnulationCours.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/timetable/ServicesAnnulationCours.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "store/ListeNetBases.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/core/objets/AideDomaines.h"
#include "tests/support/school/services/timetable/ServiceAnnulationCoursRefusant.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using test::Intervalle;
using test::LireOctetsFichier;
using test::Semaines;

class AnnulationsCoursReseau : public essai::EcoleServieTest {
 protected:
  TXiAnnulationCours& Annulations() { return *Xi().Table<TXiAnnulationCours>(); }
  TListeProxiesServicesInvocables& Liste() { return *FEnv->FBase->GetListeProxies(); }
  // The school year 2026-2027 and two courses, not placed, committed; then every week of the
  // year given to them by their service.
  TCardinalDynArray PreparerDeuxCours() {
    TRef<ITransactionBase> T = Xi().DebuterTransaction(cModeTransactionNormal);
    TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
    Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    Annee.SetDomaineFrequence(H, Annee.GetDomaineAnnee());
    const TCardinalDynArray R =
        Supports<IServiceCoursDirect>(Liste().GetService(IServiceCoursDirect::IID))
            ->CreerCoursSimples(2, SemaineAB, DomaineAnneeComplete.Semaines(), 2,
                                Xi().Table<TXiMatiere>()->NumeroMatiereVide(), {}, Professeur, 0, true);
    T->Valider();
    for (const Cardinal N : R) EXPECT_TRUE(ModifierDomaineCours(N, DomaineAnneeComplete));
    return R;
  }
  // The tables of the commands AAppel appends to the base file.
  std::vector<std::string> CommandesDe(const std::function<void()>& AAppel) {
    const TBytes Avant = LireOctetsFichier(FNom);
    AAppel();
    return essai::TablesAjoutees(Avant, LireOctetsFichier(FNom));
  }
};

const std::vector<std::string> KUneAnnulation{"ANNULATIONCOURS"};

TEST_F(AnnulationsCoursReseau, LesAppelsDuServeurSontDesCommandesDuFichier) {
  ASSERT_EQ(GetNumeroBaseCourante(), 0);
  const TCardinalDynArray LCours = PreparerDeuxCours();
  ASSERT_EQ(LCours.size(), 2u);
  const Cardinal C = LCours[0], D = LCours[1];

  // Created (and made current), given exactly other weeks, deleted: one command each.
  EXPECT_EQ(CommandesDe([&] { EXPECT_TRUE(CreerAnnulationCours(C, cacManuelle, 0, Intervalle(4, 8))); }),
            KUneAnnulation);
  const Cardinal A = Annulations().Courant().NumeroArticleCourant();
  ASSERT_NE(A, 0u);
  EXPECT_EQ(CommandesDe([&] { EXPECT_TRUE(ModifierDomaineAnnulationCourante(Semaines({5, 9}))); }), KUneAnnulation);
  EXPECT_EQ(Annulations().Lire(A).DomaineAnnulation, Semaines({5, 9}));
  EXPECT_EQ(CommandesDe([&] { EXPECT_TRUE(SupprimerAnnulationCours(A)); }), KUneAnnulation);
  EXPECT_FALSE(Annulations().ArticleExiste(A));

  // The timetable cut from week 6: the cancellation of weeks 5 and 9 keeps week 5, that of weeks
  // 7 and 8 goes; each through one command of the cancellations' table (the courses' weeks are
  // cut by their own service).
  ASSERT_TRUE(CreerAnnulationCours(C, cacManuelle, 0, Semaines({5, 9})));
  const Cardinal Gardee = Annulations().Courant().NumeroArticleCourant();
  ASSERT_TRUE(CreerAnnulationCours(D, cacTemporaire, 0, Semaines({7, 8})));
  const Cardinal Enlevee = Annulations().Courant().NumeroArticleCourant();
  const TDateTime LSemaine6 = Xi().Parametres<TParametresAnnee>()->GetPremiereDateSemaine() + 35;
  const std::vector<std::string> Coupe = CommandesDe([&] { RetirerSemainesAuxCours(Intervalle(6, 52), LSemaine6); });
  EXPECT_EQ(std::count(Coupe.begin(), Coupe.end(), "ANNULATIONCOURS"), 2) << Coupe.size();
  EXPECT_EQ(std::count(Coupe.begin(), Coupe.end(), "?"), 0);
  EXPECT_EQ(Annulations().Lire(Gardee).DomaineAnnulation, Semaines({5}));
  EXPECT_FALSE(Annulations().ArticleExiste(Enlevee));

  // A service raising after its write: false, nothing in the table nor in the file.
  const TRef<test::TServiceAnnulationRefusant> Levant = Creer<test::TServiceAnnulationRefusant>(&Liste(), &Xi());
  const TBytes Avant = LireOctetsFichier(FNom);
  EXPECT_FALSE(CreerAnnulationCours(D, cacManuelle, 0, Intervalle(1, 2)));
  EXPECT_EQ(LireOctetsFichier(FNom), Avant);
  EXPECT_EQ(Annulations().NombreArticles(), 1u);

  // Read again from its file: the cancellation kept with week 5 only, on its course.
  const Cardinal IdentC = Xi().Table<TXiCours>()->IdentDeNumero(C);
  FEnv->FBase->Fermer(false, 0, nullptr, 0);
  TRef<IErreur> Erreur;
  FEnv->FBase->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(test::MessagesErreur(Erreur.get()));
  const TXiAnnulationCours& Relues = Annulations();
  ASSERT_EQ(Relues.NombreArticles(), 1u);
  const TypeAnnulationCours Relue = Relues.Lire(Relues.ListeNumeros()[0]);
  EXPECT_EQ(Relue.DomaineAnnulation, Semaines({5}));
  EXPECT_EQ(Relue.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(Xi().Table<TXiCours>()->IdentDeNumero(Relue.NumeroCours), IdentC);
}

// A client program cancels a course for weeks 3 and 4 through the direct service, by its wire
// index, the other client hearing of it; the server's own cancellation service is refused to it.
class AnnulationsCoursParIndice : public essai::EcoleServieParIndiceTest {
 protected:
  TXiAnnulationCours& Annulations() { return *Xi().Table<TXiAnnulationCours>(); }
};

TEST_F(AnnulationsCoursParIndice, UnAppelParSonIndiceEtLeServiceDuServeurRefuse) {
  const Cardinal LCours = Preparer([&] {
    TypeCours C;
    Xi().Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    return Xi().Table<TXiCours>()->Creer(C);
  });
  TBytes Entree = essai::Idents({Ident<TXiCours>(LCours)});
  Entree.push_back(Byte(cacManuelle));
  // The cause's number travels with its genre.
  Entree.push_back(Byte(cacManuelle));
  const TBytes Cause = essai::Idents({0});
  Entree.insert(Entree.end(), Cause.begin(), Cause.end());
  const TypeDomaine Semaines34 = Intervalle(3, 4);
  for (int I = 0; I < 8; ++I) Entree.push_back(Byte(Semaines34.FValeur >> (8 * I)));
  TBytes Reponse, Refus;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    Refus = C.Appeler(essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(),
                                                                      IServiceAnnulationCours::IID, 0, Entree));
    Reponse = C.Appeler(Requete<IServiceAnnulationCoursDirect>(u"Creer", Entree));
    if (!essai::ReponseException(Reponse)) Notification = C.Notification();
  });
  EXPECT_FALSE(essai::ReponseException(Reponse));
  EXPECT_FALSE(Notification.Donnees.empty());
  EXPECT_TRUE(essai::ReponseException(Refus));
  ASSERT_EQ(Annulations().NombreArticles(), 1u);
  const TypeAnnulationCours A = Annulations().Lire(Annulations().ListeNumeros()[0]);
  EXPECT_EQ(A.NumeroCours, LCours);
  EXPECT_EQ(A.DomaineAnnulation, Semaines34);
}

}  // namespace
}  // namespace qv
