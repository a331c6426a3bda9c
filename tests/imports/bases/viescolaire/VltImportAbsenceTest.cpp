// The school-life imports' guarded calls and merging routines over the services of the current
// base: a raising service gives false and leaves nothing, a creation whose record cannot be made
// current gives false for the "Courant" form only, a letter template is found by its exact title,
// the overlapping absences go, an absence put in their place keeps only the follow-ups of the one
// starting where it starts (and a refused one leaves them as they were), the boarding widening and the meal replacement hand over the
// follow-ups of what they delete, and those follow-ups are recreated on the new record.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "imports/bases/viescolaire/VltImportAbsence.h"
#include "school/services/communication/ServiceMedia.h"
#include "school/services/life/ServiceAbsenceEleve.h"
#include "school/services/life/ServiceAbsenceInternat.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceDispense.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Dispense.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"

namespace qv {
namespace {

// The media's service: raising on demand, or answering a number that names no record.
class TMediasEssai : public TServiceMedia {
 public:
  using TServiceMedia::TServiceMedia;
  void Creer(const String& ACode, const String& ALibelle, Boolean AEnvoi, Cardinal& ANumeroCree) override {
    if (FLever) throw Exception(u"Refus du service");
    if (FNumeroFantome) {
      ANumeroCree = 9999;
      return;
    }
    TServiceMedia::Creer(ACode, ALibelle, AEnvoi, ANumeroCree);
  }
  bool FLever = false, FNumeroFantome = false;
};

class TDispensesLevant : public TServiceDispense {
 public:
  using TServiceDispense::TServiceDispense;
  void Creer(Cardinal, Cardinal, TDateTime, TDateTime, const String&, Cardinal&) override {
    throw Exception(u"Refus du service");
  }
};

class TAbsencesRefusant : public TServiceAbsenceEleve {
 public:
  using TServiceAbsenceEleve::TServiceAbsenceEleve;
  void Creer(const TypeAbsenceEleve&, Boolean, Cardinal&) override { throw Exception(u"Refus du service"); }
};

class VltImportAbsence : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FMedias = Creer<TMediasEssai>(Liste(), FBase);
    Creer<TServiceSuiviAbsenceRetard>(Liste(), FBase);
    Creer<TServiceAbsenceEleve>(Liste(), FBase);
    Creer<TServiceAbsenceInternat>(Liste(), FBase);
    Creer<TServiceAbsenceRepas>(Liste(), FBase);
    FAlice = Eleve(u"ALICE");
    FBruno = Eleve(u"BRUNO");
  }
  template <class T, class R>
  Cardinal Article(R AEnregistrement) {
    AEnregistrement.Ident = ++FIdent;
    return FBase->Table<T>()->CreerArticleSansControle(AEnregistrement);
  }
  Cardinal Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceEleve A{};
    FBase->Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    A.PlaceDebut = ADebut;
    A.PlaceFin = AFin;
    return Article<TXiAbsenceEleve>(A);
  }
  Cardinal Internat(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeAbsenceInternat A{};
    A.NumeroEleve = AEleve;
    A.DateDebut = ADebut;
    A.DateFin = AFin;
    return Article<TXiAbsenceInternat>(A);
  }
  Cardinal Suivi(Cardinal AElement, TypeGenreAbsenceRetard AGenre, const String& ACommentaire) {
    TypeSuiviAbsenceRetard S{};
    S.GenreAbsenceRetard = AGenre;
    S.NumeroElement = AElement;
    S.Commentaire = ACommentaire;
    return Article<TXiSuiviAbsenceRetard>(S);
  }
  std::vector<String> Commentaires(Cardinal AElement, TypeGenreAbsenceRetard AGenre) {
    std::vector<String> R;
    TXiSuiviAbsenceRetard& T = *FBase->Table<TXiSuiviAbsenceRetard>();
    for (Cardinal N : T.GetListeSuivisDElement(AElement, AGenre)) R.push_back(T.Lire(N).Commentaire);
    std::sort(R.begin(), R.end());
    return R;
  }
  TRef<TMediasEssai> FMedias;
  Cardinal FAlice = 0, FBruno = 0, FIdent = 6000;
};

TEST_F(VltImportAbsence, EnveloppesFauxSiLeServiceLeveOuSiPasCourant) {
  TXiMedia& Medias = *FBase->Table<TXiMedia>();
  Cardinal N = 0;
  ASSERT_TRUE(CreerMediaCourant(u"TEL", u"Téléphone", true));
  const Cardinal Cree = Medias.Courant().NumeroArticleCourant();
  ASSERT_NE(Cree, 0u);
  EXPECT_EQ(Medias.Lire(Cree).Libelle, u"Téléphone");

  FMedias->FLever = true;
  const Cardinal Avant = Medias.NombreArticles();
  EXPECT_FALSE(CreerMedia(u"LET", u"Lettre", true, N));
  EXPECT_EQ(N, 0u);
  EXPECT_FALSE(CreerMediaCourant(u"LET", u"Lettre", true));
  EXPECT_EQ(Medias.NombreArticles(), Avant);

  // Created (as far as the service says) but not current: only the plain form answers true.
  FMedias->FLever = false;
  FMedias->FNumeroFantome = true;
  EXPECT_TRUE(CreerMedia(u"SMS", u"Texto", true, N));
  EXPECT_FALSE(CreerMediaCourant(u"SMS", u"Texto", true));

  // A raising service and a missing one: false, nothing created, nothing raised.
  Creer<TDispensesLevant>(Liste(), FBase);
  EXPECT_FALSE(CreerDispense(FAlice, 1, 46300, 46310, u"", N));
  EXPECT_EQ(FBase->Table<TXiDispense>()->NombreArticles(), 0u);
  EXPECT_TRUE(SupprimerTableauDispense({})) << "an empty array calls nothing";
  Liste()->DefinirProxy(IServiceMedia::IID, nullptr);
  Liste()->DefinirProxy(IServiceSMSType::IID, nullptr);
  EXPECT_FALSE(CreerMedia(u"X", u"X", false, N));
  EXPECT_FALSE(CreerSMSTypeCourant(OCSMST_Utilisateur, TypeGenreIndividuMessage{}, TypeCategorieMessage{}, u"L",
                                   u"T", {}, {}))
      << "no SMS templates' service in the list";
}

TEST_F(VltImportAbsence, LettreTypeParSonLibelleExact) {
  TXiLettreType& Lettres = *FBase->Table<TXiLettreType>();
  TypeLettreTypeCP L;
  Lettres.InitialiserContenu(L);
  L.Libelle = u"Convocation";
  const Cardinal N = Article<TXiLettreType>(L);
  L.Libelle = u"Avertissement";
  Article<TXiLettreType>(L);
  EXPECT_TRUE(ChercherLettreTypeParLibelle(u"Convocation"));
  EXPECT_EQ(Lettres.Courant().NumeroArticleCourant(), N);
  EXPECT_FALSE(ChercherLettreTypeParLibelle(u"Convoc"));
  EXPECT_FALSE(ChercherLettreTypeParLibelle(u"Inconnue"));
}

TEST_F(VltImportAbsence, AbsencesChevauchantesSupprimees) {
  // Places 10-12, 20-25 and an open one from 40; the span 12-20 meets the first two.
  struct Cas {
    Cardinal Debut, Fin;
    std::vector<int> Restantes;  // which of the three stay
  };
  const Cardinal Ouverte = TXiAbsenceEleve::cPlaceFinOuverte;
  for (const Cas& C : {Cas{12, 20, {2}}, Cas{13, 19, {0, 1, 2}}, Cas{26, 39, {0, 1, 2}}, Cas{100, 100, {0, 1}},
                       Cas{0, 9, {0, 1, 2}}, Cas{0, Ouverte, {}}}) {
    FBase->Table<TXiAbsenceEleve>()->Vider();
    const Cardinal A[3] = {Absence(FAlice, 10, 12), Absence(FAlice, 20, 25), Absence(FAlice, 40, Ouverte)};
    const Cardinal AutreEleve = Absence(FBruno, 10, 30);
    EXPECT_EQ(SupprimerAbsencesChevauchantes(FAlice, C.Debut, C.Fin), Integer(3 - C.Restantes.size()))
        << C.Debut << "-" << C.Fin;
    for (int I = 0; I < 3; ++I)
      EXPECT_EQ(FBase->Table<TXiAbsenceEleve>()->ArticleExiste(A[I]),
                std::find(C.Restantes.begin(), C.Restantes.end(), I) != C.Restantes.end())
          << C.Debut << "-" << C.Fin << " absence " << I;
    EXPECT_TRUE(FBase->Table<TXiAbsenceEleve>()->ArticleExiste(AutreEleve));
  }
}

TEST_F(VltImportAbsence, AbsenceEnRemplacementGardeLesSuivisDuMemeDebut) {
  const Cardinal Ouverte = TXiAbsenceEleve::cPlaceFinOuverte;
  TypeLettreTypeCP L;
  FBase->Table<TXiLettreType>()->InitialiserContenu(L);
  L.Libelle = u"Convocation";
  const Cardinal Lettre = Article<TXiLettreType>(L);
  // Places 10-12 and 11-15 meet the imported 10-20; only the first starts where it starts.
  const Cardinal MemeDebut = Absence(FAlice, 10, 12), Chevauchante = Absence(FAlice, 11, 15);
  Absence(FAlice, 40, Ouverte);
  const Cardinal AutreEleve = Absence(FBruno, 10, 30);
  Suivi(MemeDebut, GAR_Absence, u"appel 10");
  Suivi(Chevauchante, GAR_Absence, u"appel 11");
  Suivi(AutreEleve, GAR_Absence, u"autre");

  TypeAbsenceEleve Importee{};
  FBase->Table<TXiAbsenceEleve>()->InitialiserContenu(Importee);
  Importee.Ident = 424242;  // another base's identity
  Importee.NumeroEleve = FAlice;
  Importee.PlaceDebut = 10;
  Importee.PlaceFin = 20;
  Importee.NumeroLettreType = Lettre;
  TypeListeSuivis Suivis;
  const Cardinal Cree = CreerAbsenceEnRemplacement(Importee, Suivis);
  ASSERT_NE(Cree, 0u);
  TXiAbsenceEleve& T = *FBase->Table<TXiAbsenceEleve>();
  using TPlaces = std::vector<std::pair<Cardinal, Cardinal>>;
  const auto PlacesDAlice = [&] {
    TPlaces R;
    for (Cardinal N : T.GetListeAbsencesDEleve(FAlice)) R.emplace_back(T.Lire(N).PlaceDebut, T.Lire(N).PlaceFin);
    std::sort(R.begin(), R.end());
    return R;
  };
  EXPECT_EQ(PlacesDAlice(), (TPlaces{{10, 20}, {40, Ouverte}}));
  EXPECT_TRUE(T.ArticleExiste(AutreEleve));
  EXPECT_EQ(Commentaires(AutreEleve, GAR_Absence), std::vector<String>{u"autre"});
  for (const String& C : Commentaires(Cree, GAR_Absence))
    EXPECT_TRUE(C != u"appel 10" && C != u"appel 11") << "the old ones went with their absences";
  ASSERT_EQ(Suivis.size(), 1u);
  EXPECT_EQ(Suivis[0].Commentaire, u"appel 10");
  const TypeAbsenceEleve Lue = T.Lire(Cree);
  EXPECT_EQ(Lue.PlaceDebut, 10u);
  EXPECT_EQ(Lue.PlaceFin, 20u);
  EXPECT_NE(Lue.Ident, 424242u);
  // Without motive, its own letter is set again, due at once.
  EXPECT_EQ(Lue.NumeroLettreType, Lettre);
  EXPECT_EQ(Lue.DateEcheance, 1.0);

  // A refused creation answers 0 and leaves the absence it would have replaced, with its
  // follow-up: nothing of the student's is lost to a refused import line.
  Cardinal Remplacee = 0;
  for (Cardinal N : T.GetListeAbsencesDEleve(FAlice))
    if (T.Lire(N).PlaceDebut == 40) Remplacee = N;
  ASSERT_NE(Remplacee, 0u);
  Suivi(Remplacee, GAR_Absence, u"appel 40");
  Creer<TAbsencesRefusant>(Liste(), FBase);
  Importee.PlaceDebut = 40;
  Importee.PlaceFin = 41;
  Suivis.clear();
  EXPECT_EQ(CreerAbsenceEnRemplacement(Importee, Suivis), 0u);
  EXPECT_EQ(PlacesDAlice(), (TPlaces{{10, 20}, {40, Ouverte}}));
  EXPECT_EQ(Commentaires(Remplacee, GAR_Absence), std::vector<String>{u"appel 40"});
}

TEST_F(VltImportAbsence, ElargissementInternatGardeLesSuivis) {
  // 1-5 March and 8-10 March kept by the base; the imported 3-8 March meets both, 20 March none.
  const TDateTime M1 = EncodeDate(2027, 3, 1);
  const Cardinal A = Internat(FAlice, M1, M1 + 4), B = Internat(FAlice, M1 + 7, M1 + 9);
  const Cardinal Loin = Internat(FAlice, M1 + 19, M1 + 19), Autre = Internat(FBruno, M1, M1 + 9);
  Suivi(A, GAR_AbsenceInternat, u"appel A");
  Suivi(B, GAR_AbsenceInternat, u"lettre B");
  Suivi(B, GAR_AbsenceInternat, u"appel B");
  Suivi(Autre, GAR_AbsenceInternat, u"autre");
  TypeAbsenceInternat Nouvelle{};
  Nouvelle.NumeroEleve = FAlice;
  Nouvelle.DateDebut = M1 + 2;
  Nouvelle.DateFin = M1 + 7;
  TypeListeSuivis Suivis;
  ElargirAbsenceInternat(Nouvelle, Suivis);
  EXPECT_EQ(Nouvelle.DateDebut, M1);
  EXPECT_EQ(Nouvelle.DateFin, M1 + 9);
  TXiAbsenceInternat& T = *FBase->Table<TXiAbsenceInternat>();
  EXPECT_FALSE(T.ArticleExiste(A));
  EXPECT_FALSE(T.ArticleExiste(B));
  EXPECT_TRUE(T.ArticleExiste(Loin));
  EXPECT_TRUE(T.ArticleExiste(Autre));
  ASSERT_EQ(Suivis.size(), 3u);
  EXPECT_TRUE(Commentaires(A, GAR_AbsenceInternat).empty()) << "gone with their absence";

  // Recreated on the new record, as they were but for the element.
  const Cardinal Cree = Internat(FAlice, Nouvelle.DateDebut, Nouvelle.DateFin);
  EXPECT_EQ(RattacherSuivis(Cree, Suivis), 3);
  EXPECT_EQ(Commentaires(Cree, GAR_AbsenceInternat), (std::vector<String>{u"appel A", u"appel B", u"lettre B"}));
  EXPECT_EQ(Commentaires(Autre, GAR_AbsenceInternat), std::vector<String>{u"autre"});
}

TEST_F(VltImportAbsence, RemplacementRepasGardeLesSuivis) {
  const TDateTime Jour = EncodeDate(2027, 3, 4);
  TypeAbsenceRepas R{};
  R.NumeroEleve = FAlice;
  R.DateRepas = Jour;
  const Cardinal Existante = Article<TXiAbsenceRepas>(R);
  R.DateRepas = Jour + 1;
  const Cardinal Lendemain = Article<TXiAbsenceRepas>(R);
  Suivi(Existante, GAR_AbsenceRepas, u"appel");
  Suivi(Lendemain, GAR_AbsenceRepas, u"lendemain");

  TypeListeSuivis Suivis;
  TypeAbsenceRepas Importee{};
  Importee.NumeroEleve = FBruno;
  Importee.DateRepas = Jour;
  RemplacerAbsenceRepas(Importee, Suivis);
  EXPECT_TRUE(Suivis.empty()) << "another student's date";
  EXPECT_TRUE(FBase->Table<TXiAbsenceRepas>()->ArticleExiste(Existante));

  Importee.NumeroEleve = FAlice;
  RemplacerAbsenceRepas(Importee, Suivis);
  EXPECT_FALSE(FBase->Table<TXiAbsenceRepas>()->ArticleExiste(Existante));
  EXPECT_TRUE(FBase->Table<TXiAbsenceRepas>()->ArticleExiste(Lendemain));
  ASSERT_EQ(Suivis.size(), 1u);
  EXPECT_EQ(Suivis[0].Commentaire, u"appel");
  EXPECT_EQ(Suivis[0].GenreAbsenceRetard, GAR_AbsenceRepas);
}

}  // namespace
}  // namespace qv
