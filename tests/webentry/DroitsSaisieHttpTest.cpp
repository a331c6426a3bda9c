// The teachers' rights rule that the handlers on a course call: a request whose course is not
// one of the teacher's is refused with "Droits insuffisants", an unknown course with "Erreur
// xml", each before anything is written.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {
namespace {

// A handler on a course, as the homework book's: the right checked, then one change.
class TSaisieSurCours : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;
  std::function<void()> FEcriture;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) override {
    VerifierProfesseurDuCours(P, NumeroVerifie(*FXmlDonnee->FCours, P.NoeudParametres, u"Cours", true));
    FEcriture();
  }
};

using DroitsSaisieHttp = test::BaseCouranteSaisieHttp;

TEST_F(DroitsSaisieHttp, SeulementSurSesCours) {
  const Cardinal Profil = test::CreerProfilProfesseur(*FBase, u"Profil");
  const Cardinal Martin =
      Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"MARTIN", u"MARTIN", u"S", Profil));
  const Cardinal Dupont =
      Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"DUPONT", u"DUPONT", u"S", Profil));
  TypeCours C{};
  C.Ident = 4000;
  const Cardinal Cours = Table<TXiCours>().CreerArticleSansControle(C);
  TypeRelationCoursRessource L{};
  L.Ident = 4001;
  L.NumeroCours = Cours;
  L.GenreRessource = TypeGenreRessource::Professeur;
  L.NumeroRessource = Martin;
  Table<TXiRelationCoursRessource>().CreerArticleSansControle(L);
  const Cardinal Eleve = test::CreerEleve(*FBase, u"LEA", test::CreerAuthentifiant(*FBase, u"LEA", GAut_Dorvan, GConnex_Eleves));

  auto Saisie = std::make_unique<TSaisieSurCours>(FBase, FService->XmlDonnee());
  int Ecritures = 0;
  Saisie->FEcriture = [&] { ++Ecritures; };
  FService->AjouterSaisie(HttpSaisieClientLeger_CahierDeTextes, std::move(Saisie));
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const struct {
    TypeGenreEspace Espace;
    Cardinal Utilisateur;
    const char16_t* Cours;
    String Reponse;
  } Cas[] = {
      {Espace_Professeur, Ident<TXiProfesseur>(Martin), u"4000", u"ok"},
      {Espace_Professeur, Ident<TXiProfesseur>(Dupont), u"4000", Refus},
      {Espace_Eleve, Ident<TXiEleve>(Eleve), u"4000", Refus},
      {Espace_Professeur, Ident<TXiProfesseur>(Martin), u"4999", u"leve: Erreur deserialisation Xml Erreur xml"},
  };
  for (const auto& K : Cas)
    EXPECT_EQ(Appeler(Requete(6, K.Espace, K.Utilisateur, u"<Cours N='" + String(K.Cours) + u"'/>")), K.Reponse);
  EXPECT_EQ(Ecritures, 1);
}

}  // namespace
}  // namespace qv
