// The converters an older base's tables share while it is read: the history translations, the
// towns and departements of older places, the staff members that stand for the timetabling
// product's council participants and presidents, and the towns of its establishments.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"
#include "core/base/Exception.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace test {
namespace {

// Creations on the real tables, each call recorded.
class TServicesConvertisseurs : public TServicesConversionRefuses {
 public:
  // Records the label before the table creates the town, so the size of FVilles tells a town that
  // was made from one that was found.
  Cardinal CreerVille(TBaseXi* ABase, const TypeVille& AVille) override {
    FVilles.push_back(AVille.Libelle);
    return ABase->ChercherTable<TXiVille>()->Creer(AVille);
  }
  // Records the pair, then runs the interface's own implementation so that the town's article
  // really changes; a test can read the new departement back from the table.
  void ModifierDepartementVille(TBaseXi* ABase, Cardinal AVille, Cardinal ADepartement) override {
    FRattachements.emplace_back(AVille, ADepartement);
    IServicesConversionNet::ModifierDepartementVille(ABase, AVille, ADepartement);
  }
  // A refusal throws before anything is counted or written, so it leaves no article behind.
  // Otherwise the copy gets its own ident, 5001 for the first and 5002 for the next, well above
  // the fixture's, which start at 1001.
  Cardinal CreerPersonnelEntierement(TBaseXi* ABase, const TypePersonnel& APersonnel) override {
    if (FRefuserPersonnels) throw Exception(u"refusé");
    TypePersonnel P = APersonnel;
    P.Ident = 5000 + ++FCrees;
    return ABase->ChercherTable<TXiPersonnel>()->CreerArticleSansControle(P);
  }
  // Keeps the list of the last call and deletes nothing, so the staff members named in it stay in
  // the table.
  void SupprimerPersonnels(TBaseXi*, const TCardinalDynArray& APersonnels) override { FSupprimes = APersonnels; }
  // Course 666 plays the one whose council cannot be found: it throws before recording, so it
  // never appears in FConvocations.
  void ConvoquerPresidentConseilDeCours(TBaseXi*, Cardinal AIdentCours, Cardinal APersonnel) override {
    if (AIdentCours == 666) throw Exception(u"sans conseil");
    FConvocations.emplace_back(AIdentCours, APersonnel);
  }
  // Only records the establishment, town and departement numbers; the establishment's article is
  // left as it was.
  void ModifierCoordonneesEtablissement(TBaseXi*, Cardinal AEtablissement,
                                        const TypeCoordonneesEtablissement& ACoordonnees) override {
    FCoordonnees.emplace_back(AEtablissement, ACoordonnees.NumeroVille, ACoordonnees.NumeroDepartement);
  }
  std::vector<String> FVilles;
  std::vector<std::pair<Cardinal, Cardinal>> FRattachements;
  bool FRefuserPersonnels = false;
  Cardinal FCrees = 0;
  TCardinalDynArray FSupprimes;
  std::vector<std::pair<Cardinal, Cardinal>> FConvocations;
  std::vector<std::tuple<Cardinal, Cardinal, Cardinal>> FCoordonnees;
};

// The helpers write straight to the tables, past the recording services, so that the records hold
// only what the converters themselves asked for.
class ConvertisseursAvantDorvan : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Base.Charger(PQV_KRT, {15});
  }
  // Returns the number that Lire takes, not the ident set here. The code is stored as given, so a
  // test passes it already normalised, "069" and not "69".
  Cardinal Departement(const String& ACode) {
    TypeDepartement D{};
    D.Ident = ++FIdent;
    D.Code = ACode;
    return Base.Xi().Table<TXiDepartement>()->CreerArticleSansControle(D);
  }
  // A departement of 0 makes a town attached to none, which a converter may later attach.
  Cardinal Ville(const String& ALibelle, Cardinal ADepartement) {
    TypeVille V{};
    V.Ident = ++FIdent;
    V.Libelle = ALibelle;
    V.NumeroDepartement = ADepartement;
    return Base.Xi().Table<TXiVille>()->CreerArticleSansControle(V);
  }
  // The default origin is a member entered by the user; a sample member needs its own origin, such
  // as OCPe_Expl_CPE.
  Cardinal Personnel(const String& ANom, const String& APrenom, bool APresident,
                     TypeOrigineCreationPersonnel AOrigine = OCPe_Utilisateur) {
    TypePersonnel P{};
    P.Ident = ++FIdent;
    P.Nom = ANom;
    P.Prenom = APrenom;
    P.PresidentConseil = APresident;
    P.OrigineCreation = AOrigine;
    return Base.Xi().Table<TXiPersonnel>()->CreerArticleSansControle(P);
  }
  // Number 0 means no departement and gives an empty string without reading the table, so it
  // compares directly with the u"" of the expected codes.
  String CodeDepartement(Cardinal ANumero) {
    return ANumero ? Base.Xi().Table<TXiDepartement>()->Lire(ANumero).Code : String();
  }

  // Members are built in this order and destroyed in reverse, so the services are there before the
  // base and until after it is gone.
  TPublicationServicesConversion<TServicesConvertisseurs> Services;
  TBaseDorEssai Base;
  Cardinal FIdent = 1000;
};

// A code counts only between closed parentheses after the town: "Aubenas (07" keeps the town
// without a code, and "(69) Lyon" gives neither. The code is trimmed, put in capitals and, when
// numeric, padded to three digits: 7 becomes 007 and " 2a " becomes 2A.
TEST_F(ConvertisseursAvantDorvan, UnLieuDonneSaVilleEtSonDepartementNormalise) {
  struct TCas {
    const char16_t* Lieu;
    const char16_t* Ville;  // the town's label, none when no town
    const char16_t* Code;   // the departement's code, none when none
  };
  const TCas Cas[] = {
      {u"Lyon (69)", u"Lyon", u"069"},      {u"Vienne", u"Vienne", u""},     {u"(69) Lyon", nullptr, u""},
      {u"Ajaccio ( 2a )", u"Ajaccio", u"2A"}, {u"Privas (7)", u"Privas", u"007"}, {u"Aubenas (07", u"Aubenas", u""},
      {u"  ", nullptr, u""},
  };
  TConvertisseurVilleDepartement Convertisseur;
  for (const TCas& C : Cas) {
    SCOPED_TRACE(StringVersUtf8(C.Lieu));
    // Starting from 9 shows that the converter writes 0 itself when it finds nothing; outputs left
    // untouched would fail.
    Cardinal NumeroVille = 9, NumeroDepartement = 9;
    Convertisseur.ConvertirDepuisLieu(&Base.Xi(), C.Lieu, NumeroVille, NumeroDepartement);
    EXPECT_EQ(CodeDepartement(NumeroDepartement), String(C.Code));
    if (!C.Ville) {
      EXPECT_EQ(NumeroVille, 0u);
      continue;
    }
    ASSERT_NE(NumeroVille, 0u);
    const TypeVille V = Base.Xi().Table<TXiVille>()->Lire(NumeroVille);
    EXPECT_EQ(V.Libelle, String(C.Ville));
    // Holds without a departement too: for "Vienne" both sides are 0.
    EXPECT_EQ(V.NumeroDepartement, NumeroDepartement);
  }
  // The same place again finds what the first made.
  Cardinal NumeroVille = 0, NumeroDepartement = 0;
  // Counted after the loop, whose first case made Lyon from "(69)". The call below writes "(069)";
  // both normalise to 069, so the count must not move.
  const size_t Villes = Services->FVilles.size();
  Convertisseur.ConvertirDepuisLieu(&Base.Xi(), u"Lyon (069)", NumeroVille, NumeroDepartement);
  EXPECT_EQ(Services->FVilles.size(), Villes);
  EXPECT_EQ(Base.Xi().Table<TXiDepartement>()->ChercherParCodeExact(u"069"), NumeroDepartement);
}

// The departement comes first in this call, then the town. " 69 " is trimmed and padded to 069,
// which finds the existing departement, and Givors, still attached to none, is attached to it.
TEST_F(ConvertisseursAvantDorvan, UneVilleSansDepartementYEstRattacheeSansEtreRecreee) {
  const Cardinal Rhone = Departement(u"069");
  const Cardinal Givors = Ville(u"Givors", 0);
  TConvertisseurVilleDepartement Convertisseur;
  Cardinal NumeroVille = 0, NumeroDepartement = 0;
  Convertisseur.ConvertirDepuisLibelles(&Base.Xi(), u" 69 ", u"Givors", NumeroVille, NumeroDepartement);
  EXPECT_EQ(NumeroVille, Givors);
  EXPECT_EQ(NumeroDepartement, Rhone);
  EXPECT_TRUE(Services->FVilles.empty());
  EXPECT_EQ(Services->FRattachements, (std::vector<std::pair<Cardinal, Cardinal>>{{Givors, Rhone}}));
  EXPECT_EQ(Base.Xi().Table<TXiVille>()->Lire(Givors).NumeroDepartement, Rhone);
  // A town of that label in another departement is another town.
  Convertisseur.ConvertirDepuisLibelles(&Base.Xi(), u"38", u"Givors", NumeroVille, NumeroDepartement);
  // Givors now belongs to 069, so it can no longer be attached elsewhere: 38 becomes 038, a
  // departement made on the way, with a town of its own.
  EXPECT_NE(NumeroVille, Givors);
  EXPECT_EQ(CodeDepartement(NumeroDepartement), u"038");
}

// Each translation goes from an old ident to a new one, with a flag for the history. Old student
// 10 became 500, while 11 kept its ident.
TEST_F(ConvertisseursAvantDorvan, LesTranslationsHistoriques) {
  TConvertisseurEleveHistorique Eleves;
  Eleves.AjouterTranslationHistorique(10, 500, true);
  Eleves.AjouterTranslationHistorique(11, 11, false);
  // The refused duplicate leaves the first translation in place: 10 still gives 500 further down.
  EXPECT_THROW(Eleves.AjouterTranslationHistorique(10, 501, false), EDuplicateKey);
  // The responsible person is set by the old ident but read by the new one: 77 is set on 10 and
  // found through 500.
  Eleves.AffecterResponsable(10, 77);
  Eleves.AffecterResponsable(11, 78);
  EXPECT_EQ(Eleves.ResponsableDeNouvelEleve(500), 77u);
  // A student that stayed, or an ident no old student became, has none.
  EXPECT_EQ(Eleves.ResponsableDeNouvelEleve(11), 0u);
  EXPECT_EQ(Eleves.ResponsableDeNouvelEleve(999), 0u);
  // As a number translator: the kept ident.
  ITranslateurCardinal& T = Eleves;
  EXPECT_EQ(T.Translater(10), 500u);
  // 0 has no entry and translates to 0, while adding through this interface meets the same keys,
  // so 11 is already taken.
  EXPECT_EQ(T.Translater(0), 0u);
  EXPECT_THROW(T.Ajouter(11, 12), EDuplicateKey);
  // A change replaces.
  Eleves.ModifierTranslationHistorique(10, 600, false);
  // Set to true beforehand so that the false read below can only come from the call.
  bool Historique = true;
  EXPECT_EQ(Eleves.TranslaterAvecHistorique(10, Historique), 600u);
  EXPECT_FALSE(Historique);
}

// Someone who only takes part must not be merged with a president of the same names, so Martin
// gets a new member with an underlined name. Durand presides nothing and is reused as is.
TEST_F(ConvertisseursAvantDorvan, DesParticipantsHomonymesDUnPresidentDonnentUnPersonnelSouligne) {
  const Cardinal President = Personnel(u"Martin", u"Paul", true);
  const Cardinal Exemple = Personnel(u"Exemple", u"CPE", false, OCPe_Expl_CPE);
  const Cardinal Durand = Personnel(u"Durand", u"Anne", false);
  auto Autres = Creer<TConvertisseurAutreParticipantConseilsKRTAvantDorvan>(&Base.Xi());
  // The two function labels differ by a trailing space, yet both idents end on one member; the
  // function keeps the label of the first call, space included.
  Autres->ConvertirParticipant(11, u"Martin", 0, 0, u"Psychologue ", u"Paul");
  Autres->ConvertirParticipant(12, u"Martin", 0, 0, u"Psychologue", u"Paul");
  Autres->ConvertirParticipant(13, u"Durand", 0, 0, u"", u"Anne");
  // The sample staff members go first, once.
  EXPECT_EQ(Services->FSupprimes, (TCardinalDynArray{Exemple}));
  const Cardinal Souligne = Autres->Translater(11);
  ASSERT_NE(Souligne, 0u);
  EXPECT_NE(Souligne, President);
  EXPECT_EQ(Autres->Translater(12), Souligne);
  EXPECT_EQ(Autres->Translater(13), Durand);
  const TypePersonnel P = Base.Xi().Table<TXiPersonnel>()->Lire(Souligne);
  EXPECT_EQ(P.Nom, u"_Martin");
  EXPECT_FALSE(P.PresidentConseil);
  // Its function made once, of the other participants' kind.
  auto* Fonctions = Base.Xi().Table<TXiFonctionPersonnel>();
  ASSERT_NE(P.NumeroFonction, 0u);
  EXPECT_EQ(Fonctions->Lire(P.NumeroFonction).Nom, u"Psychologue ");
  EXPECT_EQ(Fonctions->GetGenreFonction(P.NumeroFonction), FP_Autre);

  // A president of the same names as a member who presides nothing is another person; a refused
  // creation records nothing.
  auto Presidents = Creer<TConvertisseurPresidentsConseilsKRTAvantDorvan>(&Base.Xi());
  Presidents->ConvertirParticipant(21, u"Durand", 0, 0, u"Proviseur", u"Anne");
  const Cardinal PresidentDurand = Presidents->Translater(21);
  ASSERT_NE(PresidentDurand, 0u);
  EXPECT_NE(PresidentDurand, Durand);
  EXPECT_TRUE(Base.Xi().Table<TXiPersonnel>()->Lire(PresidentDurand).PresidentConseil);
  // Set only now, since the creation above had to succeed. The service's exception does not leave
  // ConvertirParticipant; ident 22 simply translates to 0.
  Services->FRefuserPersonnels = true;
  Presidents->ConvertirParticipant(22, u"Neuf", 0, 0, u"", u"Jean");
  EXPECT_EQ(Presidents->Translater(22), 0u);
}

// Courses are added under the president's old ident and become convocations of the translated
// staff member in TraiterPostLecture.
TEST_F(ConvertisseursAvantDorvan, LesCoursDUnPresidentDonnentSesConvocationsApresLaLecture) {
  auto Presidents = Creer<TConvertisseurPresidentsConseilsKRTAvantDorvan>(&Base.Xi());
  const Cardinal President = Personnel(u"Martin", u"Paul", true);
  Presidents->ConvertirParticipant(5, u"Martin", 0, 0, u"", u"Paul");
  // The existing president is reused, not created again; the convocations expected at the end rest
  // on this number.
  ASSERT_EQ(Presidents->Translater(5), President);
  IConvertisseurPresidentsConseils& Cours = *Presidents;
  Cours.AjouterCoursPresident(5, 101);
  Cours.AjouterCoursPresident(5, 666);  // its council cannot be found: the next is convoked all the same
  Cours.AjouterCoursPresident(5, 102);
  Cours.AjouterCoursPresident(0, 103);  // no president
  Cours.AjouterCoursPresident(8, 104);  // a president never converted
  TDictionnaireConvertisseurs Dictionnaire;
  // The converter has several interfaces; the cast chooses the one through which the dictionary
  // holds it.
  Dictionnaire.AjouterTranslateur(CNomPresidentsConseilsKRTAvantDorvan,
                                  TRef<IInterface>(static_cast<ITranslateurCardinal*>(Presidents.get())));
  Dictionnaire.TraiterPostLecture();
  // Of the five courses two remain, in the order they were added: 666 threw, and presidents 0 and
  // 8 have no translation.
  EXPECT_EQ(Services->FConvocations,
            (std::vector<std::pair<Cardinal, Cardinal>>{{101, President}, {102, President}}));
}

TEST_F(ConvertisseursAvantDorvan, LaVilleDUnEtablissementEstPoseeApresLaLecture) {
  const Cardinal Rhone = Departement(u"069");
  const Cardinal Lyon = Ville(u"Lyon", Rhone);
  TypeEtablissement E{};
  E.Ident = ++FIdent;
  E.Nom = u"Lycée";
  const Cardinal Etablissement = Base.Xi().Table<TXiEtablissement>()->CreerArticleSansControle(E);
  TypeEtablissementBase B{};
  B.Ident = ++FIdent;
  // The place is added under this article, but the coordinates go to the establishment it points
  // to.
  B.NumeroEtablissement = Etablissement;
  const Cardinal EtablissementBase = Base.Xi().Table<TXiEtablissementBase>()->CreerArticleSansControle(B);
  auto Etablissements = Creer<TConvertisseurEtablissementKRTAvantDorvan>(&Base.Xi());
  // The departement as written is not used: the town's label alone gives both.
  Etablissements->AjouterLocalisation(EtablissementBase, {u"LYON", u"01"});
  Etablissements->AjouterLocalisation(EtablissementBase + 50, {u"Lyon", u""});  // no such article
  Etablissements->TraiterPostLecture();
  // "LYON" finds Lyon whatever the case, and the departement is the town's own 069, not the 01
  // written beside it. The unknown article adds no entry and does not stop the other.
  EXPECT_EQ(Services->FCoordonnees, (std::vector<std::tuple<Cardinal, Cardinal, Cardinal>>{{Etablissement, Lyon, Rhone}}));
}

}  // namespace
}  // namespace test
}  // namespace qv
