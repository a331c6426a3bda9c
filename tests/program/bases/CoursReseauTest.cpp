// The grid's courses over the network: a client program of this product (kind 8) creates empty
// courses, creates a placed one at record level (the server giving its ident), locks them and
// deletes them through the proxies of the served base; the other logged-in client is told of each
// change. The base holds its school year (2026-2027). The server's own guarded calls of the course
// services reach the same services through the served base's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/DateHeure.h"
#include "school/services/teaching/VltCours.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/services/teaching/ServiceCours.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "store/ListeNetBases.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::TEnvironnementServeurEssai;
using essai::V;

// The served base's course services counting their calls, raising after the real change when
// told to: in its list they take the place of the base's own.
class TServiceCoursVltCompteur : public TServiceCoursVlt {
 public:
  using TServiceCoursVlt::TServiceCoursVlt;
  void ModifierDomaine(Cardinal ACours, const TypeDomaine& ADomaine) override {
    ++FAppels;
    TServiceCoursVlt::ModifierDomaine(ACours, ADomaine);
    if (FLever) throw Exception(u"refusé");
  }
  void ModifierPlaceEtDuree(Cardinal ACours, Cardinal APlace, Cardinal ADuree) override {
    ++FAppels;
    TServiceCoursVlt::ModifierPlaceEtDuree(ACours, APlace, ADuree);
    if (FLever) throw Exception(u"refusé");
  }
  Integer FAppels = 0;
  bool FLever = false;
};
class TAPICoursCompteur : public TAPICoursNormal {
 public:
  using TAPICoursNormal::TAPICoursNormal;
  TypeRefus Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) override {
    ++FAppels;
    const TypeRefus R = TAPICoursNormal::Supprimer(ACours, AOptions);
    if (FLever) throw Exception(u"refusé");
    return R;
  }
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListe, TypeOptionsSuppressionCours AOptions) override {
    ++FAppels;
    const TypeRefusMultiple R = TAPICoursNormal::Supprimer(AListe, AOptions);
    if (FLever) throw Exception(u"refusé");
    return R;
  }
  Integer FAppels = 0;
  bool FLever = false;
};

class CoursReseau : public essai::EcoleServieTest {
 protected:
  TXiCours& Cours() { return *Xi().Table<TXiCours>(); }
  TListeProxiesServicesInvocables& Liste() { return *FEnv->FBase->GetListeProxies(); }
  // The calls, made in one session by client A declared as a client program of this product; the
  // answers in order, and what B was told after each call that changes the base.
  struct TypeSession {
    std::vector<TBytes> Reponses;
    std::vector<TypeOrdreDecode> Notifications;
  };
  TypeSession Session(const std::vector<std::pair<TBytes, bool>>& AAppels) {
    TypeSession R;
    const TBytes Proxies8 = TEnvironnementServeurEssai::RequeteProxies(Liste().IdentifiantReseau(), 8);
    AvecDeuxClients([&](essai::TDeuxClients& C) {
      C.Appeler(Proxies8);
      for (const auto& [Appel, Notifie] : AAppels) {
        R.Reponses.push_back(C.Appeler(Appel));
        if (Notifie && !essai::ReponseException(R.Reponses.back())) R.Notifications.push_back(C.Notification());
      }
    });
    return R;
  }
  TCardinalDynArray TousLesCours() { return Cours().ListeNumeros(); }
  // The printable bytes of an answer, for a failure's message.
  static std::string Texte(const TBytes& AReponse) {
    std::string R;
    for (Byte O : AReponse) R += O >= 32 && O < 127 ? static_cast<char>(O) : '.';
    return R;
  }
};

TEST_F(CoursReseau, UnClientDuProduitCreeVerrouilleEtSupprimeDesCoursLAutreEstPrevenu) {
  // The school year the base holds (every week of it a week of the weekly frequency), set as
  // the year's settings are, in one base transaction.
  {
    TRef<ITransactionBase> T = Xi().DebuterTransaction(cModeTransactionNormal);
    TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
    Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    Annee.SetDomaineFrequence(H, Annee.GetDomaineAnnee());
    T->Valider();
  }
  const Cardinal MatiereVide = Xi().Table<TXiMatiere>()->NumeroMatiereVide();
  ASSERT_NE(MatiereVide, 0u);
  ASSERT_EQ(Cours().NombreArticles(), 0);

  // Two empty courses of one hour on every week, no resource.
  TypeSession Creation = Session({{essai::RequeteOperation(Liste(), IServiceCoursDirect::IID, "CreerCoursSimples",
                                                                 {V("ANombreCours", Integer(2)), V("AQuinzainesPotentielles", SemaineAB),
                                                                  V("ADomainePotentiel", DomaineAnneeComplete.Semaines()),
                                                                  V("ADuree", Cardinal(2)), V("AMatiere", MatiereVide),
                                                                  V("AAutoriserCreationVide", Boolean(true))}),
                                          true}});
  ASSERT_FALSE(essai::ReponseException(Creation.Reponses[0])) << Texte(Creation.Reponses[0]);
  const TCardinalDynArray Vides = TousLesCours();
  ASSERT_EQ(Vides.size(), 2u);
  for (Cardinal N : Vides) {
    const TypeCours C = Cours().Lire(N);
    EXPECT_EQ(C.Etat, APoser);
    EXPECT_EQ(C.Duree, 2u);
    EXPECT_EQ(C.NumeroMatiere, MatiereVide);
    EXPECT_TRUE(Xi().Table<TXiRelationCoursRessource>()->NumerosRelationsDeCours(N).empty());
  }
  EXPECT_FALSE(Creation.Notifications[0].Donnees.empty());
  // The answer names both courses by their idents, in order.
  const TBytes Sortie = TEnvironnementServeurEssai::SortieAppel(Creation.Reponses[0]);
  const TBytes Idents = essai::Idents({Cours().Lire(Vides[0]).Ident, Cours().Lire(Vides[1]).Ident});
  EXPECT_NE(std::search(Sortie.begin(), Sortie.end(), Idents.begin(), Idents.end()), Sortie.end());

  // A placed course made at record level on the model of the first, asking to keep its ident:
  // the server gives it a fresh one.
  TypeCours Modele = Cours().Lire(Vides[0]);
  Modele.Etat = Pose;
  Modele.Place = 4;
  Modele.DomaineCours = Modele.DomainePotentiel;
  TypeSession Bas = Session({{essai::RequeteOperation(Liste(), IServiceCours_DirectBasNiveau::IID, "DoCreerCours",
                                                            {V("AContenuCours", Modele), V("AIdentPrive", Boolean(true))}),
                                     true}});
  ASSERT_FALSE(essai::ReponseException(Bas.Reponses[0])) << Texte(Bas.Reponses[0]);
  const TCardinalDynArray Tous = TousLesCours();
  ASSERT_EQ(Tous.size(), 3u);
  const Cardinal Place = Tous.back();
  const TypeCours Cree = Cours().Lire(Place);
  EXPECT_NE(Cree.Ident, Modele.Ident);
  EXPECT_NE(Cree.Ident, 0u);
  EXPECT_EQ(Cree.Etat, Pose);
  EXPECT_EQ(Cours().Lire(Vides[0]).Etat, APoser);
  EXPECT_FALSE(Bas.Notifications[0].Donnees.empty());

  // Locking all three: the placed one is locked, the empty ones, not placed, are refused.
  TypeSession Verrou = Session({{essai::RequeteOperation(Liste(), IServiceCoursDirect::IID, "ModifierVerrou",
                                                               {V("AListeCours", Tous), V("AVerrou", VerrouilleMemePlace)}),
                                        true}});
  ASSERT_FALSE(essai::ReponseException(Verrou.Reponses[0])) << Texte(Verrou.Reponses[0]);
  EXPECT_EQ(Cours().Lire(Place).Etat, Impose);
  for (Cardinal N : Vides) EXPECT_EQ(Cours().Lire(N).Etat, APoser);
  EXPECT_FALSE(Verrou.Notifications[0].Donnees.empty());

  // Deleting all three: without the option the locked one stays; with it, none remains.
  TypeSession Suppression = Session(
      {{essai::RequeteOperation(Liste(), IServiceCoursDirect::IID, "Supprimer", {V("AListeCours", Tous)}), true}});
  ASSERT_FALSE(essai::ReponseException(Suppression.Reponses[0])) << Texte(Suppression.Reponses[0]);
  EXPECT_EQ(TousLesCours(), TCardinalDynArray{Place});
  EXPECT_FALSE(Suppression.Notifications[0].Donnees.empty());
  Suppression = Session({{essai::RequeteOperation(Liste(), IServiceCoursDirect::IID, "Supprimer",
                                                  {V("AListeCours", TCardinalDynArray{Place}),
                                                   V("AOptions", TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles})}),
                          true}});
  ASSERT_FALSE(essai::ReponseException(Suppression.Reponses[0])) << Texte(Suppression.Reponses[0]);
  EXPECT_EQ(Cours().NombreArticles(), 0);
  EXPECT_FALSE(Suppression.Notifications[0].Donnees.empty());
}

// The server's own calls of the course services through the served base's list (the current
// base): true when the service takes the change, false when it raises (its change undone), and an
// empty list of courses to delete asks nothing.
TEST_F(CoursReseau, LesAppelsDuServeurPassentParLesProxiesDeLaBaseServie) {
  ASSERT_EQ(GetNumeroBaseCourante(), 0);
  {
    TRef<ITransactionBase> T = Xi().DebuterTransaction(cModeTransactionNormal);
    TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
    Annee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    Annee.SetDomaineFrequence(H, Annee.GetDomaineAnnee());
    T->Valider();
  }
  const TCardinalDynArray Crees = Supports<IServiceCoursDirect>(Liste().GetService(IServiceCoursDirect::IID))
                                      ->CreerCoursSimples(2, SemaineAB, DomaineAnneeComplete.Semaines(), 2,
                                                          Xi().Table<TXiMatiere>()->NumeroMatiereVide(), {}, Professeur,
                                                          0, true);
  ASSERT_EQ(Crees.size(), 2u);
  const Cardinal C = Crees[0], D = Crees[1];
  const TRef<TServiceCoursVltCompteur> Vlt = Creer<TServiceCoursVltCompteur>(&Liste(), FEnv->FBase, &Xi());
  const TRef<TAPICoursCompteur> API = Creer<TAPICoursCompteur>(&Liste(), FEnv->FBase, &Xi());
  TypeDomaine Semaines;
  Semaines.InclureIntervalle(4, 6);

  EXPECT_TRUE(ModifierDomaineCours(C, Semaines));
  EXPECT_TRUE(ModifierPlaceEtDureeCours(C, 4, 2));
  EXPECT_EQ(Cours().Lire(C).DomaineCours, Semaines);
  EXPECT_EQ(Cours().Lire(C).Place, 4u);
  EXPECT_EQ(Vlt->FAppels, 2);

  Vlt->FLever = true;
  TypeDomaine Autres;
  Autres.InclureIntervalle(8, 9);
  EXPECT_FALSE(ModifierDomaineCours(C, Autres));
  EXPECT_FALSE(ModifierPlaceEtDureeCours(C, 6, 2));
  EXPECT_EQ(Cours().Lire(C).DomaineCours, Semaines);
  EXPECT_EQ(Cours().Lire(C).Place, 4u);

  EXPECT_TRUE(SupprimerListeCours({}));
  EXPECT_EQ(API->FAppels, 0);
  API->FLever = true;
  EXPECT_FALSE(SupprimerCours(D));  // a raise, not a refusal: false
  EXPECT_FALSE(SupprimerListeCours({D}));
  EXPECT_TRUE(Cours().ArticleExiste(D));
  API->FLever = false;
  EXPECT_TRUE(SupprimerCours(D));
  EXPECT_TRUE(SupprimerListeCours({C}));
  EXPECT_EQ(Cours().NombreArticles(), 0);
}

}  // namespace
}  // namespace qv
