// The news read and answered on the web over a current school base with its real services: a
// teacher's reading, a guardian's answer for his pupil made then changed, no choice recording
// nothing, the answer dated within the school year, an item without question read once.
#include "tests/webentry/AideSaisieHttp.h"

#include "core/base/DateHeure.h"
#include "core/systeme/HttpChaine.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationActualitePublic.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {
namespace test {
namespace {

constexpr TDateTime cRentreeActualites = 45537;  // 2 September 2024

class SaisieHttpActualites : public BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentreeActualites + 300, cRentreeActualites);
    FHorloge = DefinirHorloge([this] { return FJour + 0.5; });
    FProfesseur = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"MARTIN"; });
    FResponsable = Article<TXiResponsable>([](TypeResponsable& R) { R.Nom = u"DURAND"; });
    FEleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    Article<TXiRelationEleveResponsable>([&](TypeRelationEleveResponsable& R) {
      R.NumeroEleve = FEleve;
      R.NumeroResponsable = FResponsable;
    });
    const auto Item = [&](TypeGenreReponseInternetInfosDiverses G) {
      return Article<TXiInternetInfosDiverses>([&](TypeInternetInfosDiverses& I) {
        I.Titre = u"Sortie" + IntToStr(Integer(FIdentEssai));
        I.GenreReponse = G;
      });
    };
    FSansQuestion = Item(TypeGenreReponseInternetInfosDiverses::Aucune);
    FTexte = Item(TypeGenreReponseInternetInfosDiverses::Textuelle);
    FChoix = Item(TypeGenreReponseInternetInfosDiverses::Enumere);
  }
  void TearDown() override {
    DefinirHorloge(FHorloge);
    BaseCouranteSaisieHttp::TearDown();
  }
  String Lire(TypeGenreEspace AEspace, Cardinal AItem, const String& AValeur = {}) {
    const bool Parent = AEspace == Espace_Parent;
    const Cardinal Utilisateur = Parent ? Ident<TXiResponsable>(FResponsable) : Ident<TXiProfesseur>(FProfesseur);
    return Appeler(Requete(8, AEspace, Utilisateur,
                           u"<Actualite N='" + IntToStr(static_cast<Int64>(Ident<TXiInternetInfosDiverses>(AItem))) +
                               u"'>" + AValeur + u"</Actualite>",
                           Parent ? u"<Membre G='4' N='" + IntToStr(static_cast<Int64>(Ident<TXiEleve>(FEleve))) + u"'/>"
                                  : String()));
  }
  static String Choix(std::initializer_list<Integer> AChoix) {
    TypeEnsembleHttp E;
    for (Integer C : AChoix) E.Inclure(static_cast<TypeElementEnsembleHttp>(C));
    return Valeur(u"ValeurReponse", TypeHttpEnsemble, THttpChaine::TypeEnsembleToString(E, 52));
  }
  TypeInternetReponseQuest Reponse(Cardinal AItem) {
    auto& T = Table<TXiInternetReponseQuest>();
    TypeInternetReponseQuest R{};
    T.LireSiExiste(T.GetNumeroReponse(AItem, FEleve), R);
    return R;
  }
  Cardinal Lecture(Cardinal AItem, TypeGenreInternetPublic APublic, Cardinal APersonne) {
    return Table<TXiInternetRelationActualitePublic>().GetNumeroRelation(AItem, APublic, APersonne);
  }

  THorloge FHorloge;
  TDateTime FJour = cRentreeActualites + 30;
  Cardinal FProfesseur = 0, FResponsable = 0, FEleve = 0, FSansQuestion = 0, FTexte = 0, FChoix = 0;
};

TEST_F(SaisieHttpActualites, LecturesEtReponses) {
  auto& Reponses = Table<TXiInternetReponseQuest>();
  auto& Lectures = Table<TXiInternetRelationActualitePublic>();
  // A teacher opening an item with a question: only his reading.
  EXPECT_EQ(Lire(Espace_Professeur, FChoix, Choix({2})), u"ok");
  const Cardinal Lu = Lecture(FChoix, InternetPublic_Professeur, FProfesseur);
  ASSERT_NE(Lu, 0u);
  EXPECT_TRUE(Lectures.Lire(Lu).ActualiteLu);
  EXPECT_EQ(Reponses.NombreArticles(), 0u);

  // A guardian's free answer for his pupil, dated today, then changed on the same row; the
  // question answered records no reading.
  EXPECT_EQ(Lire(Espace_Parent, FTexte, Valeur(u"ValeurReponse", TypeHttpString, u"Oui")), u"ok");
  EXPECT_EQ(Reponse(FTexte).TexteReponse, u"Oui");
  EXPECT_TRUE(Reponse(FTexte).ReponseSurInternet);
  EXPECT_EQ(Reponse(FTexte).DateReponse, FJour);
  FJour += 1;
  EXPECT_EQ(Lire(Espace_Parent, FTexte, Valeur(u"ValeurReponse", TypeHttpString, u"Non")), u"ok");
  EXPECT_EQ(Reponse(FTexte).TexteReponse, u"Non");
  EXPECT_EQ(Reponse(FTexte).DateReponse, FJour);
  EXPECT_EQ(Reponses.NombreArticles(), 1u);
  EXPECT_EQ(Lecture(FTexte, InternetPublic_Parent, FResponsable), 0u);

  // A list answered with no choice records nothing; with two, both; after the year's last date,
  // dated that day.
  EXPECT_EQ(Lire(Espace_Parent, FChoix, Choix({})), u"ok");
  EXPECT_EQ(Reponses.NombreArticles(), 1u);
  FJour = cRentreeActualites + 320;
  EXPECT_EQ(Lire(Espace_Parent, FChoix, Choix({2, 5})), u"ok");
  const TypeDomaineHebdomadaire Attendu{static_cast<TypeIntervalleDomaineHebdomadaire>(2),
                                        static_cast<TypeIntervalleDomaineHebdomadaire>(5)};
  EXPECT_EQ(Reponse(FChoix).ReponseEnumere, Attendu);
  EXPECT_EQ(Reponse(FChoix).DateReponse, FBase->Parametres<TParametresAnnee>()->GetDerniereDate());

  // An item without question read by the guardian: an empty answer and his reading, once; read
  // again, nothing more.
  EXPECT_EQ(Lire(Espace_Parent, FSansQuestion), u"ok");
  const Cardinal LuParent = Lecture(FSansQuestion, InternetPublic_Parent, FResponsable);
  ASSERT_NE(LuParent, 0u);
  EXPECT_TRUE(Lectures.Lire(LuParent).ActualiteLu);
  EXPECT_EQ(Reponse(FSansQuestion).TexteReponse, u"");
  TypeInternetRelationActualitePublic R = Lectures.Lire(LuParent);
  R.ActualiteLu = false;
  Lectures.Modifier(LuParent, R);
  const Cardinal Avant = Lectures.NombreArticles() + Reponses.NombreArticles();
  EXPECT_EQ(Lire(Espace_Parent, FSansQuestion), u"ok");
  EXPECT_FALSE(Lectures.Lire(LuParent).ActualiteLu);
  EXPECT_EQ(Lectures.NombreArticles() + Reponses.NombreArticles(), Avant);
}

// A free answer without its value records an empty text; an item missing or unknown refuses the
// request.
TEST_F(SaisieHttpActualites, ReponseVideEtItemInconnu) {
  EXPECT_EQ(Lire(Espace_Parent, FTexte), u"ok");
  EXPECT_NE(Reponse(FTexte).Ident, 0u);
  EXPECT_EQ(Reponse(FTexte).TexteReponse, u"");
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  EXPECT_EQ(Appeler(Requete(8, Espace_Professeur, Ident<TXiProfesseur>(FProfesseur), u"<Actualite N='99999'/>")),
            Critique);
  EXPECT_EQ(Appeler(Requete(8, Espace_Professeur, Ident<TXiProfesseur>(FProfesseur), u"")), Critique);
}

}  // namespace
}  // namespace test
}  // namespace qv
