// A pupil's medical file and orientation wishes entered on the web over a current school base with
// its real services: the file made and given to the pupil, its allergies linked and unlinked, left
// when the file cannot be made; the wishes made, changed and deleted; each only for the request's
// member pupil (or, for the file, by the infirmary's staff), anyone else refused with nothing
// written.
#include "tests/webentry/AideSaisieHttp.h"
#include "tests/support/school/services/core/EnregistreurAppelsEssai.h"

#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {
namespace test {
namespace {

QV_ENREGISTREUR_APPELS_(IServiceDossierMedical)

class SaisieHttpDossiersEleve : public BaseCouranteSaisieHttp {
 protected:
  void SetUp() override {
    BaseCouranteSaisieHttp::SetUp();
    FResponsable = Article<TXiResponsable>([](TypeResponsable& R) { R.Nom = u"DURAND"; });
    FEnfant = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"LEA"; });
    FAutre = Article<TXiEleve>([](TypeEleve& E) { E.Nom = u"TOM"; });
    Article<TXiRelationEleveResponsable>([&](TypeRelationEleveResponsable& R) {
      R.NumeroEleve = FEnfant;
      R.NumeroResponsable = FResponsable;
    });
    FProfesseur = Article<TXiProfesseur>([](TypeProfesseur& P) { P.Nom = u"MARTIN"; });
    const Cardinal Groupe = Article<TXiCopieGroupeUtilisateur>([](TypeCopieGroupeUtilisateur& G) {
      G.Nom = u"Infirmier(e)";
      G.NumeroOriginal = 3;
    });
    const Cardinal Copie = Article<TXiCopieUtilisateur>([&](TypeCopieUtilisateur& C) {
      C.Nom = u"infirmiere";
      C.NumeroOriginal = 4;
      C.NumeroCopieGroupe = Groupe;
    });
    FInfirmiere = Article<TXiPersonnel>([&](TypePersonnel& P) {
      P.Nom = u"BLANC";
      P.NumeroCopieUtilisateur = Copie;
    });
    FSecretaire = Article<TXiPersonnel>([](TypePersonnel& P) { P.Nom = u"GRIS"; });
    for (Cardinal& I : FInfos)
      I = Article<TXiInfoMedicale>([&](TypeInfoMedicale& M) { M.Libelle = u"Info" + IntToStr(Integer(FIdentEssai)); });
  }
  // A request of that kind about that pupil, by the guardian (for his child), the pupil himself,
  // a teacher or a staff member.
  enum TAuteur { Parent, Eleve, Professeur, Infirmiere, Secretaire };
  String Demande(Integer AGenre, TAuteur AAuteur, Cardinal APupille, const String& ACorps) {
    const String Corps = u"<Eleve N='" + Id<TXiEleve>(APupille) + u"'/>" + ACorps;
    switch (AAuteur) {
      case Parent:
        return Appeler(Requete(AGenre, Espace_Parent, Ident<TXiResponsable>(FResponsable), Corps,
                               u"<Membre G='4' N='" + Id<TXiEleve>(FEnfant) + u"'/>"));
      case Eleve: return Appeler(Requete(AGenre, Espace_Eleve, Ident<TXiEleve>(FEnfant), Corps));
      case Professeur: return Appeler(Requete(AGenre, Espace_Professeur, Ident<TXiProfesseur>(FProfesseur), Corps));
      case Infirmiere: return Appeler(Requete(AGenre, Espace_Etablissement, Ident<TXiPersonnel>(FInfirmiere), Corps));
      case Secretaire: return Appeler(Requete(AGenre, Espace_Etablissement, Ident<TXiPersonnel>(FSecretaire), Corps));
    }
    return {};
  }
  String Info(const char16_t* AElement, Integer I, bool AActif) {
    return String(u"<") + AElement + u" N='" + Id<TXiInfoMedicale>(FInfos[I]) + u"'>" +
           Valeur(u"Actif", TypeHttpBoolean, AActif ? u"1" : u"0") + u"</" + AElement + u">";
  }
  Cardinal Dossier(Cardinal AEleve) { return Table<TXiEleve>().Lire(AEleve).NumeroDossierMedical; }
  Cardinal Lien(Cardinal ADossier, Integer I) {
    auto& T = Table<TXiRelationDossierInfoMedical>();
    TypeRelationDossierInfoMedical Cle{};
    Cle.NumeroDossierMedical = ADossier;
    Cle.NumeroInfoMedicale = FInfos[I];
    return T.NumeroDeCle(T.FIndexDossierInfo, Cle);
  }
  String Texte(const String& ANom, const String& AValeur) { return Valeur(ANom, TypeHttpString, AValeur); }

  Cardinal FResponsable = 0, FEnfant = 0, FAutre = 0, FProfesseur = 0, FInfirmiere = 0, FSecretaire = 0;
  std::array<Cardinal, 2> FInfos{};
};

// The file made with the doctor's name and given to the pupil; an allergy linked, an inactive one
// unlinked, an active one already linked left as it is.
TEST_F(SaisieHttpDossiersEleve, LeDossierMedicalEtSesAllergies) {
  EXPECT_EQ(Demande(14, Parent, FEnfant,
                    Texte(u"NomMedecin", u"Dr Roy") + Texte(u"TelephoneMedecin", u"0145") +
                        Texte(u"Commentaire", u"Asthme") + u"<Allergies>" + Info(u"Allergie", 0, true) +
                        u"</Allergies><Restrictions>" + Info(u"Restriction", 1, false) + u"</Restrictions>"),
            u"ok");
  const Cardinal D = Dossier(FEnfant);
  ASSERT_NE(D, 0u);
  const TypeDossierMedical Fiche = Table<TXiDossierMedical>().Lire(D);
  EXPECT_EQ(Fiche.NomMedecin, u"Dr Roy");
  EXPECT_EQ(Fiche.TelephoneMedecin, u"0145");
  EXPECT_EQ(Fiche.CommentaireParent, u"Asthme");
  EXPECT_NE(Lien(D, 0), 0u);
  EXPECT_EQ(Lien(D, 1), 0u);
  const Cardinal Premier = Lien(D, 0);

  // The pupil himself: his allergy kept as it was, a restriction added; absent texts written empty.
  EXPECT_EQ(Demande(14, Eleve, FEnfant,
                    u"<Allergies>" + Info(u"Allergie", 0, true) + u"</Allergies><Restrictions>" +
                        Info(u"Restriction", 1, true) + u"</Restrictions>"),
            u"ok");
  EXPECT_EQ(Dossier(FEnfant), D);
  EXPECT_EQ(Lien(D, 0), Premier);
  EXPECT_NE(Lien(D, 1), 0u);
  EXPECT_EQ(Table<TXiDossierMedical>().Lire(D).NomMedecin, u"");
  EXPECT_EQ(Table<TXiDossierMedical>().NombreArticles(), 1u);

  // The infirmary's staff member unlinks the allergy.
  EXPECT_EQ(Demande(14, Infirmiere, FEnfant, u"<Allergies>" + Info(u"Allergie", 0, false) + u"</Allergies>"), u"ok");
  EXPECT_EQ(Lien(D, 0), 0u);
  EXPECT_NE(Lien(D, 1), 0u);
}

// When the file cannot be made, the allergies are left.
TEST_F(SaisieHttpDossiersEleve, SansDossierLesAllergiesSontLaissees) {
  TJournalAppelsEssai Journal;
  Journal.FMode = TModeAppelEssai::Leve;
  const auto Refus = Creer<TEnregistreurIServiceDossierMedical>(Liste(), FBase, &Journal);
  EXPECT_EQ(Demande(14, Parent, FEnfant, Texte(u"NomMedecin", u"Dr Roy") + u"<Allergies>" + Info(u"Allergie", 0, true) +
                                             u"</Allergies>"),
            u"ok");
  EXPECT_EQ(Journal.FAppels, std::vector<std::string>{"Creer(Dr Roy,out)"});
  EXPECT_EQ(Dossier(FEnfant), 0u);
  EXPECT_EQ(Table<TXiRelationDossierInfoMedical>().NombreArticles(), 0u);
}

// Another family's pupil, another pupil's file, a teacher, a staff member outside the infirmary:
// refused, nothing written; a pupil named by no article refuses the request.
TEST_F(SaisieHttpDossiersEleve, DroitsInsuffisantsRienNEstEcrit) {
  const String Refus = u"ResultatSaisieHttp [Erreur] Droits insuffisants";
  const String Corps = Texte(u"NomMedecin", u"Dr Roy") + u"<Allergies>" + Info(u"Allergie", 0, true) + u"</Allergies>";
  const std::pair<String, String> Cas[] = {
      {Demande(14, Parent, FAutre, Corps), Refus},
      {Demande(14, Eleve, FAutre, Corps), Refus},
      {Demande(14, Professeur, FEnfant, Corps), Refus},
      {Demande(14, Secretaire, FEnfant, Corps), Refus},
      {Demande(9, Infirmiere, FEnfant, u"<OrientationEleve G='1'><Commentaire T='3'>Lycée</Commentaire></OrientationEleve>"),
       Refus},
      {Demande(9, Parent, FAutre, u"<OrientationEleve G='1'><Commentaire T='3'>Lycée</Commentaire></OrientationEleve>"),
       Refus},
      {Appeler(Requete(14, Espace_Eleve, Ident<TXiEleve>(FEnfant), u"<Eleve N='99999'/>" + Corps)),
       u"leve: Erreur deserialisation Xml Erreur xml"},
      {Appeler(Requete(9, Espace_Eleve, Ident<TXiEleve>(FEnfant), u"")), u"leve: Erreur deserialisation Xml Erreur xml"},
  };
  for (const auto& [Reponse, Attendue] : Cas) EXPECT_EQ(Reponse, Attendue);
  EXPECT_EQ(Table<TXiDossierMedical>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiRelationDossierInfoMedical>().NombreArticles(), 0u);
  EXPECT_EQ(Table<TXiOrientationEleve>().NombreArticles(), 0u);
}

// A wish made from the web, changed with its council's opinion reset and its other fields kept; a
// comment alone keeps it with orientation 0; neither deletes it.
TEST_F(SaisieHttpDossiersEleve, LesVoeuxDOrientation) {
  const Cardinal Orientation = Article<TXiOrientation>([](TypeOrientation& O) { O.Libelle = u"2nde GT"; });
  auto& Voeux = Table<TXiOrientationEleve>();
  const auto Voeu = [&](const String& ACorps) {
    return Demande(9, Parent, FEnfant, u"<OrientationEleve G='1'>" + ACorps + u"<Ordre T='1'>2</Ordre></OrientationEleve>");
  };
  const String AvecOrientation = u"<Orientation N='" + Id<TXiOrientation>(Orientation) + u"'/>";
  EXPECT_EQ(Voeu(AvecOrientation), u"ok");
  const Cardinal V = Voeux.GetNumeroParEleveGenreEtOrdre(FEnfant, CO_DemandeFamilleT2, 2);
  ASSERT_NE(V, 0u);
  EXPECT_EQ(Voeux.Lire(V).NumeroOrientation, Orientation);
  EXPECT_EQ(Voeux.Lire(V).OrigineSaisie, OSO_Internet);
  TypeOrientationEleve R = Voeux.Lire(V);
  R.AvisConseil = AVO_Favorable;
  R.NumeroZone = 0;
  R.AvisDetaille = u"Bien";
  Voeux.Modifier(V, R);

  EXPECT_EQ(Voeu(Texte(u"Commentaire", u"Plutôt pro")), u"ok");
  R = Voeux.Lire(V);
  EXPECT_EQ(R.NumeroOrientation, 0u);
  EXPECT_EQ(R.Commentaire, u"Plutôt pro");
  EXPECT_EQ(R.AvisConseil, AVO_Aucun);
  EXPECT_EQ(R.OrigineSaisie, OSO_Internet);
  EXPECT_EQ(Voeux.NombreArticles(), 1u);

  EXPECT_EQ(Voeu(u""), u"ok");
  EXPECT_FALSE(Voeux.ArticleExiste(V));
}

}  // namespace
}  // namespace test
}  // namespace qv
