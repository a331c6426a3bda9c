// The competences entered on the web over a current school base with its real services: the
// diploma record's modern language, by the service's teacher or a staff member of the pupil's
// class, and refused to anyone else with nothing written.
#include "tests/webentry/AideSaisieHttp.h"

#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/core/TableDor_RelationPersonnelRessource.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace {

constexpr TDateTime cRentreeCompetences = 45537;  // 2 September 2024

class SaisieHttpCompetences : public test::BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FBase->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, cRentreeCompetences + 300, cRentreeCompetences);
    const Cardinal Profil = test::CreerProfilProfesseur(*FBase, u"Profil");
    FMartin = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"MARTIN", u"MARTIN", u"S", Profil));
    FDupont = Table<TXiProfesseur>().NumeroDeIdent(test::CreerProfesseurAvecLogin(*FBase, u"DUPONT", u"DUPONT", u"S", Profil));
    FClasse = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3A"; });
    const Cardinal Autre = Article<TXiClasse>([](TypeClasse& C) { C.Nom = u"3B"; });
    FEleve = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    Article<TXiRelationRessourceEleve>([&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = FClasse;
      R.NumeroEleve = FEleve;
      R.DateDebut = cRentreeCompetences;
      R.DateFin = cRentreeCompetences + 300;
    });
    const auto Personnel = [&](Cardinal AClasse) {
      const Cardinal P = Article<TXiPersonnel>([&](TypePersonnel& X) { X.Nom = u"CPE" + IntToStr(Integer(AClasse)); });
      Article<TXiRelationPersonnelRessource>([&](TypeRelationPersonnelRessource& R) {
        R.NumeroPersonnel = P;
        R.GenreRessource = TypeGenreRessource::Classe;
        R.NumeroRessource = AClasse;
      });
      return P;
    };
    FPersonnel = Personnel(FClasse);
    FPersonnelAutre = Personnel(Autre);
    for (Cardinal& S : FServices)
      S = Article<TXiService>([&, Matiere = Article<TXiMatiere>([&](TypeMatiere& M) {
                                    M.Libelle = M.Code = u"LV" + IntToStr(Integer(FIdent));
                                  })](TypeService& X) {
        X.NumeroMatiere = Matiere;
        X.NumeroClasse = FClasse;
        X.NumeroProfesseur = FMartin;
      });
    FPalier = Article<TXiPalier>([](TypePalier& P) { P.Code = P.Libelle = u"P3"; });
    const Cardinal Pilier = Article<TXiPilierDeCompetence>([](TypePilierDeCompetence& P) { P.Code = u"LVE-A2"; });
    for (size_t I = 0; I < 2; ++I)
      FLiens[I] = Article<TXiRelationElevePilierDeCompetence>([&](TypeRelationElevePilierDeCompetence& R) {
        R.NumeroEleve = FEleve;
        R.NumeroPilierDeCompetence = Pilier;
        R.NumeroPalier = FPalier;
        R.NumeroService = FServices[I];
      });
  }
  template <class T, class F>
  Cardinal Article(F&& AChanger) {
    return test::ArticleEssai<T>(*FBase, FIdent, AChanger);
  }
  template <class T>
  String Id(Cardinal N) {
    return IntToStr(static_cast<Int64>(Ident<T>(N)));
  }
  String Langue(Cardinal AService, TypeGenreEspace AEspace, Cardinal AUtilisateur, const String& AEleve = {}) {
    return Appeler(Requete(17, AEspace, AUtilisateur,
                           u"<Service N='" + Id<TXiService>(AService) + u"'/><Eleve N='" +
                               (AEleve.empty() ? Id<TXiEleve>(FEleve) : AEleve) + u"'/>"));
  }
  String Professeur(Cardinal AService, Cardinal AProfesseur) {
    return Langue(AService, Espace_Professeur, Ident<TXiProfesseur>(AProfesseur));
  }
  // The pupil's pillar link on his diploma record at "P3", -1 without a record.
  Int64 LienDeLaFiche() {
    const Cardinal F = Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevetPalierP3(FEleve);
    return F == 0 ? Int64(-1) : Int64(Table<TXiInfosBrevetEleve>().Lire(F).NumeroRelationElevePilier);
  }

  Cardinal FIdent = 5000;
  Cardinal FMartin = 0, FDupont = 0, FClasse = 0, FEleve = 0, FPersonnel = 0, FPersonnelAutre = 0, FPalier = 0;
  std::array<Cardinal, 2> FServices{}, FLiens{};
};

// The record made with the service's link, then given another service's.
TEST_F(SaisieHttpCompetences, LangueDuBrevet) {
  EXPECT_EQ(Professeur(FServices[0], FMartin), u"ok");
  EXPECT_EQ(LienDeLaFiche(), FLiens[0]);
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().Lire(Table<TXiInfosBrevetEleve>().GetNumeroInfosBrevetPalierP3(FEleve)).NumeroPalier,
            FPalier);
  EXPECT_EQ(Langue(FServices[1], Espace_Etablissement, Ident<TXiPersonnel>(FPersonnel)), u"ok");
  EXPECT_EQ(LienDeLaFiche(), FLiens[1]);
  EXPECT_EQ(Table<TXiInfosBrevetEleve>().NombreArticles(), 1u);
}

// Another teacher, a staff member of another class, a pupil, or a request naming what is not
// there: refused, the record unchanged.
TEST_F(SaisieHttpCompetences, LangueRefusee) {
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String Critique = u"leve: Erreur deserialisation Xml Erreur xml";
  const std::pair<String, String> Cas[] = {
      {Professeur(FServices[0], FDupont), Refus},
      {Langue(FServices[0], Espace_Etablissement, Ident<TXiPersonnel>(FPersonnelAutre)), Refus},
      {Langue(FServices[0], Espace_Eleve, Ident<TXiEleve>(FEleve)), Refus},
      {Langue(FServices[0], Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"12x"), Critique},
      {Langue(FServices[0], Espace_Professeur, Ident<TXiProfesseur>(FMartin), u"99999"), Critique},
  };
  for (const auto& [Reponse, Attendue] : Cas) EXPECT_EQ(Reponse, Attendue);
  EXPECT_EQ(LienDeLaFiche(), -1);
}

}  // namespace
}  // namespace qv
