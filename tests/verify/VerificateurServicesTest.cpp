// The teaching services' verifier: the parent, the co-teaching, the grading periods of a part's
// sub-service, the attachment and the level/meta-subject relation, each case seeded in a school
// base whose classes have a level and whose subjects have a meta-subject, run by the base's
// verifier without then with correction (the parent check alone where the references pass would
// keep a service from it).
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/support/store/BaseVerificationEssai.h"
#include "tests/verify/AideVerificationBase.h"
#include "verify/VerificateurBaseVlt.h"
#include "verify/tables/VerificateurDor_Service.h"

namespace qv {
namespace test {
namespace {

class VerificateurServices : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FNiveau = ArticleEssai<TXiNiveau>(*FBase, FIdent, [](TypeNiveau& N) { N.Libelle = u"Sixième"; });
    FMeta = MetaMatiere(u"Lettres");
    FClasse = ArticleEssai<TXiClasse>(*FBase, FIdent, [&](TypeClasse& C) {
      C.Nom = u"6A";
      C.NumeroNiveau = FNiveau;
    });
    FGroupe = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& G) { G.NomVELTRAC = u"G1"; });
    FMatiere = Matiere(u"Français", FMeta);
    ArticleEssai<TXiRelationNiveauMetaMatiere>(*FBase, FIdent, [&](TypeRelationNiveauMetaMatiere& R) {
      R.NumeroNiveau = FNiveau;
      R.NumeroMetaMatiere = FMeta;
    });
    FProf = Professeur(u"Martin");
  }
  String Verifier(TypeOptionsVerification AOptions) { return VerifierBase(FBase, AOptions); }
  String Verifier() { return VerifierBase(FBase); }
  String Corriger() { return CorrigerBase(FBase); }

  Cardinal MetaMatiere(const char16_t* ALibelle) {
    return ArticleEssai<TXiMetaMatiere>(*FBase, FIdent, [&](TypeMetaMatiere& M) { M.Libelle = ALibelle; });
  }
  Cardinal Matiere(const char16_t* ALibelle, Cardinal AMeta) {
    return ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) {
      M.Libelle = ALibelle;
      M.Code = ALibelle;
      M.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal Professeur(const char16_t* ANom) {
    return ArticleEssai<TXiProfesseur>(*FBase, FIdent, [&](TypeProfesseur& P) { P.Nom = ANom; });
  }
  Cardinal SousMatiere(Cardinal AMatiere, const char16_t* ALibelle) {
    return ArticleEssai<TXiSousMatiere>(*FBase, FIdent, [&](TypeSousMatiere& S) {
      S.NumeroMatiereMere = AMatiere;
      S.Libelle = ALibelle;
    });
  }
  TXiService& Services() { return *FBase->Table<TXiService>(); }
  Cardinal Periode() {
    return ArticleEssai<TXiPeriodeNotation>(*FBase, FIdent, [&](TypePeriodeNotation& P) {
      P.Libelle = u"T" + IntToStr(FIdent);
    });
  }
  Cardinal PeriodeDeService(Cardinal AService, Cardinal APeriode, bool AActive) {
    return ArticleEssai<TXiRelationPeriodeNotationService>(*FBase, FIdent, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = AService;
      R.NumeroPeriodeNotation = APeriode;
      R.PeriodeActive = AActive;
    });
  }
  // The display text of a service of the fixture's subject and class.
  static String Libelle(const String& AMatiere, bool ASousMatiere) {
    return AMatiere + (ASousMatiere ? u" (Sous-Matière)" : u" (Matière)") + u" > 6A";
  }

  Cardinal FIdent = 7000;
  Cardinal FNiveau = 0, FMeta = 0, FClasse = 0, FGroupe = 0, FMatiere = 0, FProf = 0;
};

// A whole-class service whose parent is another service: reported with the self-reference text
// and, corrected, deleted once the link to it of a test linked to another service too is gone.
TEST_F(VerificateurServices, ServicePereDUnServiceClasseEntiere) {
  const Cardinal Bon = Service(GS_Matiere, FMatiere, FClasse, 0, FProf);
  const Cardinal Autre = Professeur(u"Durand");
  const Cardinal Mauvais = Service(GS_Matiere, FMatiere, FClasse, 0, Autre, Bon);
  const Cardinal P = Periode();
  const Cardinal Devoir = ArticleEssai<TXiDevoir>(*FBase, FIdent, [](TypeDevoir&) {});
  TXiRelationDevoirService& Liens = *FBase->Table<TXiRelationDevoirService>();
  const auto Lien = [&](Cardinal AService) {
    return ArticleEssai<TXiRelationDevoirService>(*FBase, FIdent, [&](TypeRelationDevoirService& R) {
      R.NumeroDevoir = Devoir;
      R.NumeroService = AService;
      R.NumeroPeriodeNotationPrincipale = P;
    });
  };
  const Cardinal LienBon = Lien(Bon), LienMauvais = Lien(Mauvais);
  const String Ligne = u"Vérification : Erreur d'autoréférencement service père pour un service classe / groupe entier(e) " +
                       Libelle(u"Français", false);
  const String Texte = Verifier();
  const size_t Premiere = Texte.find(Ligne + u"\n");
  ASSERT_NE(Premiere, String::npos) << StringVersUtf8(Texte);
  EXPECT_EQ(Texte.find(u"autoréférencement", Premiere + Ligne.size()), String::npos);
  Corriger();
  EXPECT_FALSE(Services().ArticleExiste(Mauvais));
  EXPECT_TRUE(Services().ArticleExiste(Bon));
  EXPECT_FALSE(Liens.ArticleExiste(LienMauvais));
  EXPECT_TRUE(Liens.ArticleExiste(LienBon));
}

// The parent check alone: a part service whose parent does not exist passes; one whose parent
// is the group service of its group and teacher passes; one under another teacher's does not.
TEST_F(VerificateurServices, ServicePartieSansPere) {
  const Cardinal Groupe = Service(GS_Matiere, FMatiere, 0, FGroupe, FProf);
  const Cardinal Autre = Professeur(u"Petit");
  const Cardinal Partie = Service(GS_Matiere, FMatiere, FClasse, FGroupe, FProf, Groupe);
  const Cardinal AutrePartie = Service(GS_Matiere, FMatiere, FClasse, FGroupe, Autre, Groupe);
  TypeService Orphelin = Services().Lire(Partie);
  Orphelin.IdentServicePere = 99999;
  Orphelin.NumeroProfesseur = Professeur(u"Roux");
  const Cardinal SansPere = Services().CreerArticleSansControle([&] {
    TypeService S = Orphelin;
    S.Ident = 7999;
    return S;
  }());
  TVerificateurServicePereDeService Check;
  Check.Init(FBase, &Services());
  TOptionsVerificationArticle Options(false, {OV_AvecMessage});
  const struct {
    Cardinal Service;
    bool Faute;
  } Table[] = {{SansPere, false}, {Partie, false}, {AutrePartie, true}};
  for (const auto& C : Table) {
    TRef<IErreur> E;
    Check.Tester(C.Service, Options, E);
    EXPECT_EQ(E != nullptr, C.Faute) << C.Service;
  }
}

// A co-taught service: its sub-services of one other teacher only, or none, make it a
// one-teacher service, corrected (its teacher's sub-service created and the other teacher made
// responsible, or its teacher kept) with co-teaching off; two teachers, its own among them, pass.
TEST_F(VerificateurServices, CoEnseignement) {
  const Cardinal Autre = Professeur(u"Blanc"), Troisieme = Professeur(u"Noir");
  const Cardinal Maths = Matiere(u"Maths", FMeta), Anglais = Matiere(u"Anglais", FMeta), Histoire = Matiere(u"Histoire", FMeta);
  const Cardinal UnAutre = Service(GS_Matiere, Maths, FClasse, 0, FProf, 0, true);
  Service(GS_SousMatiere, SousMatiere(Maths, u"Algèbre"), FClasse, 0, Autre, UnAutre);
  const Cardinal Aucun = Service(GS_Matiere, Anglais, FClasse, 0, FProf, 0, true);
  const Cardinal Deux = Service(GS_Matiere, Histoire, FClasse, 0, FProf, 0, true);
  Service(GS_SousMatiere, SousMatiere(Histoire, u"Antiquité"), FClasse, 0, FProf, Deux);
  Service(GS_SousMatiere, SousMatiere(Histoire, u"Moyen Âge"), FClasse, 0, Troisieme, Deux);
  const String Debut = u"Vérification : service en coenseignement incohérent ";
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(Debut + Libelle(u"Maths", false) + u" > Service Mono-enseignant"), String::npos)
      << StringVersUtf8(Texte);
  EXPECT_EQ(Texte.find(u"Sous-service manquant"), String::npos);
  EXPECT_NE(Texte.find(Debut + Libelle(u"Anglais", false) + u" > Service Mono-enseignant"), String::npos);
  EXPECT_EQ(Texte.find(Libelle(u"Histoire", false)), String::npos);

  const String Corrige = Corriger();
  EXPECT_NE(Corrige.find(u"Correction du service en co-enseignement " + Libelle(u"Maths", false)), String::npos)
      << StringVersUtf8(Corrige);
  const TypeService M = Services().Lire(UnAutre);
  EXPECT_FALSE(M.EstEnCoEnseignement);
  EXPECT_EQ(M.NumeroProfesseur, Autre);
  TypeEnsembleCardinal Profs;
  for (Integer I = 0; I < Services().GetEnsembleSousServices(UnAutre).Count(); ++I)
    Profs.Ajouter(Services().Lire(Services().GetEnsembleSousServices(UnAutre).GetElement(I)).NumeroProfesseur);
  EXPECT_TRUE(Profs.Contient(FProf));
  EXPECT_TRUE(Profs.Contient(Autre));
  EXPECT_FALSE(Services().Lire(Aucun).EstEnCoEnseignement);
  EXPECT_EQ(Services().Lire(Aucun).NumeroProfesseur, FProf);
  EXPECT_TRUE(Services().Lire(Deux).EstEnCoEnseignement);
}

// A sub-service whose sub-subject belongs to another subject than its parent's: reported, then
// given the parent's subject's sub-subject of that label, created for the occasion.
TEST_F(VerificateurServices, SousMatiereDUneAutreMatiere) {
  const Cardinal Maths = Matiere(u"Maths", FMeta);
  const Cardinal Pere = Service(GS_Matiere, Maths, FClasse, 0, FProf);
  const Cardinal Sous = Service(GS_SousMatiere, SousMatiere(FMatiere, u"Géométrie"), FClasse, 0, FProf, Pere);
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(u"La sous-matière n'existe pas dans la matière du service" + Libelle(u"Géométrie", true)),
            String::npos)
      << StringVersUtf8(Texte);
  Corriger();
  const TypeSousMatiere Nouvelle = FBase->Table<TXiSousMatiere>()->Lire(Services().Lire(Sous).NumeroMatiere);
  EXPECT_EQ(Nouvelle.NumeroMatiereMere, Maths);
  EXPECT_EQ(Nouvelle.Libelle, u"Géométrie");
  EXPECT_EQ(Verifier().find(u"La sous-matière"), String::npos);
}

// A part's sub-service is compared, for its grading periods, with the group service above the
// part: a period the group service lacks, then one it has inactive while the sub-service's is
// active.
TEST_F(VerificateurServices, PeriodesDuSousServiceDUnePartie) {
  const Cardinal Groupe = Service(GS_Matiere, FMatiere, 0, FGroupe, FProf);
  const Cardinal Partie = Service(GS_Matiere, FMatiere, FClasse, FGroupe, FProf, Groupe);
  const Cardinal Sous = Service(GS_SousMatiere, SousMatiere(FMatiere, u"Grammaire"), FClasse, FGroupe, FProf, Partie);
  const Cardinal T1 = Periode();
  PeriodeDeService(Partie, T1, true);
  PeriodeDeService(Sous, T1, true);
  const String Erronee = u"Période de notation éronnée pour le sous service (Table TXiService ArticleNumero " + IntToStr(Sous) + u")";
  const String Active = u"Période active de notation differente de son service pour le sous service (Table TXiService "
                        u"ArticleNumero " + IntToStr(Sous) + u")";
  String Texte = Verifier();
  EXPECT_NE(Texte.find(Erronee), String::npos) << StringVersUtf8(Texte);
  const Cardinal DuGroupe = PeriodeDeService(Groupe, T1, false);
  Texte = Verifier();
  EXPECT_EQ(Texte.find(Erronee), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(Active), String::npos);
  FBase->Table<TXiRelationPeriodeNotationService>()->Supprimer(DuGroupe);
  // The checks that run before it stop on the sub-service: the grading periods alone.
  std::vector<std::unique_ptr<TVerificationUnitaire>> Seule;
  Seule.push_back(std::make_unique<TVerificateurPeriodeNotationDeSousService>());
  TRef<IErreur> E;
  TVerificateurTable::CorrigerUnitaire<TVerificateurService>(FBase, &Services(), E, std::move(Seule));
  const TXiRelationPeriodeNotationService& Periodes = *FBase->Table<TXiRelationPeriodeNotationService>();
  const Cardinal Cree = Periodes.GetNumeroRelation(T1, Groupe);
  ASSERT_NE(Cree, 0u) << StringVersUtf8(TexteErreur(E));
  EXPECT_TRUE(Periodes.Lire(Cree).PeriodeActive);
}

// A class service attached to another: the attachment cleared; a class subject service whose
// level and meta-subject have no relation gets it and passes.
TEST_F(VerificateurServices, RattachementEtRelationNiveauMetaMatiere) {
  const Cardinal Autre = Service(GS_Matiere, Matiere(u"Latin", FMeta), FClasse, 0, FProf);
  const Cardinal Rattache = Service(GS_Matiere, FMatiere, FClasse, 0, FProf);
  TypeService S = Services().Lire(Rattache);
  S.IdentServiceRattachement = Services().IdentDeNumero(Autre);
  Services().Modifier(Rattache, &S);
  const Cardinal Sciences = MetaMatiere(u"Sciences");
  const Cardinal SansRelation = Service(GS_Matiere, Matiere(u"Physique", Sciences), FClasse, 0, FProf);
  const String Rattachement = u"Le service possède un service de rattachement alors qu'il n'est pas un service partie. "
                              u"(Table TXiService ArticleNumero " + IntToStr(Rattache) + u")";
  const String Relation = u"RelationNiveauMetamatière manquante (Table TXiService ArticleNumero " + IntToStr(SansRelation) + u")";
  const String Texte = Verifier();
  EXPECT_NE(Texte.find(Rattachement), String::npos) << StringVersUtf8(Texte);
  EXPECT_NE(Texte.find(Relation), String::npos);
  Corriger();
  EXPECT_EQ(Services().Lire(Rattache).IdentServiceRattachement, 0u);
  EXPECT_NE(FBase->Table<TXiRelationNiveauMetaMatiere>()->ChercherRelation(Sciences, FNiveau), 0u);
  const String Apres = Verifier();
  EXPECT_EQ(Apres.find(u"rattachement"), String::npos) << StringVersUtf8(Apres);
  EXPECT_EQ(Apres.find(u"RelationNiveauMetamatière"), String::npos);
}

// The level/meta-subject relation is created without a guard: a refusal (here no service to
// create it) ends the correcting run.
TEST_F(VerificateurServices, RelationNiveauMetaMatiereSansGardeArreteLaCorrection) {
  Service(GS_Matiere, Matiere(u"Chimie", MetaMatiere(u"Sciences")), FClasse, 0, FProf);
  TListeProxiesServicesInvocables Vide;
  TSetupBaseXi::SetServices(FBase, &Vide);
  EXPECT_THROW(Corriger(), Exception);
  TSetupBaseXi::SetServices(FBase, Liste());
}

}  // namespace
}  // namespace test
}  // namespace qv
