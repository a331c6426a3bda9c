// The homework templates' and the progressions' services over a school base: the templates'
// creations and the built-in ones refused; the folders' ranks kept without gaps as folders move,
// convert and go; the default tree; the array deletions' options; the national programmes file
// read safely; the deletions of a teacher, a subject and a level taking their progressions.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "core/base/Chaines.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/services/timetable/ProgrammesNationaux.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv {
namespace test {
namespace {

// The lesson contents' service as far as the progressions reach it: a content made in a folder
// (linked last through the elements' service), its text set, copied into a folder, deleted with
// its folder links.
class TServiceContenuDeCoursNonConstruit : public TServicesBaseTransactionnel, public virtual IServiceContenuDeCours {
  QV_OPERATIONS_NON_CONSTRUITES(IServiceContenuDeCours, TServicesBaseTransactionnel)
};
class TServiceContenuDeCoursEssai : public TServiceContenuDeCoursNonConstruit {
  QV_CLASSE(TServiceContenuDeCoursEssai)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceContenuDeCours)

 public:
  TServiceContenuDeCoursEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TServiceContenuDeCoursNonConstruit(AListe, ABase) {
    Recenser<IServiceContenuDeCours>(MasqueServicesBaseScolaire());
  }
  void CreerDeDossierProgression(Cardinal ADossier, const String& ATitre, Cardinal& ANumeroCree) override {
    ANumeroCree = CreerArticleVide(Contenus(), [&](TypeContenuDeCours& C) { C.Titre = ATitre; });
    Cardinal Lien = 0;
    GetServiceRelationDossierProgressionElement(ListeProxies())->Creer(ADossier, tGECDT_ContenuDeCours, ANumeroCree, Lien);
  }
  void CopierSurDossierProgression(Cardinal AContenu, Cardinal ADossier, Cardinal& ANumeroCree) override {
    CreerDeDossierProgression(ADossier, Contenus()->Lire(AContenu).Titre, ANumeroCree);
  }
  void ModifierLibelle(Cardinal AContenu, const String& ALibelle) override {
    ModifierArticleExistant(Contenus(), AContenu, [&](TypeContenuDeCours& C) { C.Libelle = ALibelle; });
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& AContenus, Boolean, TypeOptionOperationTableau AOption) override {
    return SupprimerTableauArticles(this, Contenus(), AContenus, AOption, [&](Cardinal C) {
      auto* Liens = TableDeBase<TXiRelationDossierProgressionElement>(BaseXi());
      for (const Cardinal L : Liens->NumerosRelationsDeElement(C, tGECDT_ContenuDeCours)) Liens->Supprimer(L);
      Contenus()->Supprimer(C);
    });
  }

 private:
  TXiContenuDeCours* Contenus() { return TableDeBase<TXiContenuDeCours>(BaseXi()); }
};
QV_DEFINIR_CLASSE(TServiceContenuDeCoursEssai, TServicesBaseTransactionnel)

class ServicesProgression : public ServicesEleves {
 protected:
  ServicesProgression() {
    Creer<TServiceContenuDeCoursEssai>(Liste(), FBase.get());
    FNiveau = Article<TXiNiveau>([](TypeNiveau& N) { N.Libelle = u"Sixième"; });
    FMatiere = Article<TXiMatiere>([](TypeMatiere& M) {
      M.Libelle = u"Histoire";
      M.Code = u"HG";
    });
    PreparerProfesseurs(*FBase);
    TypeAutorisationProfesseur Profil;
    Table<TXiAutorisationProfesseur>().InitialiserContenu(Profil);
    Profil.OrigineCreation = OCAPr_Pre_Profil1;
    Table<TXiAutorisationProfesseur>().Creer(Profil);
    TXiProfesseur& Professeurs = Table<TXiProfesseur>();
    Professeurs.SetNumeroProfesseurVide(Professeur(u"Vide"));
    Professeurs.SetNumeroProfesseurNonDesigne(Professeur(u"NonDesigne"));
    FProfesseur = Professeur(u"DUPONT");
    FProgression = Progression(FProfesseur);
  }
  ~ServicesProgression() override { DefinirCheminProgrammesNationaux(String()); }

  TRef<IServiceProgression> Progressions() { return GetServiceProgression(Liste()); }
  TRef<IServiceDossierProgression> Dossiers() { return GetServiceDossierProgression(Liste()); }
  TRef<IServiceRelationDossierProgression> Liens() { return GetServiceRelationDossierProgression(Liste()); }
  TXiDossierProgression& TableDossiers() { return Table<TXiDossierProgression>(); }
  TXiRelationDossierProgression& TableLiens() { return Table<TXiRelationDossierProgression>(); }

  Cardinal Professeur(const String& ANom) {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(ANom, u"Jean", N);
    return N;
  }
  Cardinal Progression(Cardinal AProfesseur) {
    Cardinal N = 0;
    Progressions()->CreerDeProfesseur(AProfesseur, u"Histoire 6e", FNiveau, FMatiere, u"", false, N);
    return N;
  }
  Cardinal Dossier(const String& ATitre, Cardinal APere = 0) {
    Cardinal N = 0;
    if (APere == 0)
      Dossiers()->Creer(FProgression, ATitre, TableDossiers().OrdreMax(FProgression) + 1, N);
    else
      Dossiers()->CreerDePere(FProgression, ATitre, APere, N);
    return N;
  }
  Integer Ordre(Cardinal ADossier) { return TableDossiers().GetOrdre(ADossier); }
  Integer OrdreSousDossier(Cardinal ADossier) {
    return TableLiens().Lire(TableLiens().RelationDeFils(ADossier)).Ordre;
  }
  // The titles of the folder's contents, in the folder's order.
  std::vector<String> Contenus(Cardinal ADossier) {
    std::vector<String> R;
    for (const Cardinal C : Table<TXiRelationDossierProgressionElement>().NumerosContenusDeDossier(ADossier))
      R.push_back(Table<TXiContenuDeCours>().Lire(C).Titre);
    return R;
  }
  // Programmes.xml written in the test's own folder and read from there.
  void Programmes(const std::string& ATexte) {
    FDossier.Ecrire("Programmes.xml", ATexte);
    DefinirCheminProgrammesNationaux(FDossier.Fichier("Programmes.xml"));
  }

  DossierTemporaire FDossier;
  Cardinal FNiveau = 0, FMatiere = 0, FProfesseur = 0, FProgression = 0;
};

// The templates: shared or a teacher's own; an unknown teacher refused before anything is
// written; a built-in template neither renamed nor deleted, alone or among others by array.
TEST_F(ServicesProgression, ModelesDeTravailAFaire) {
  const TRef<IServiceModeleTravailAFaire> S = GetServiceModeleTravailAFaire(Liste());
  TXiModeleTravailAFaire& Modeles = Table<TXiModeleTravailAFaire>();
  Cardinal Partage = 0, Propre = 0;
  S->Creer(0, u"Lire le chapitre", G1_AApprendre, Partage);
  S->Creer(FProfesseur, u"Exercice 3", G2_AFaire, Propre);
  EXPECT_EQ(Modeles.Lire(Partage).NumeroProfesseur, 0u);
  EXPECT_EQ(Modeles.Lire(Propre).NumeroProfesseur, FProfesseur);
  EXPECT_EQ(Modeles.Lire(Propre).OrigineCreation, OCMTAF_Utilisateur);
  const Cardinal Avant = Modeles.NombreArticles();
  Cardinal Refuse = 0;
  EXPECT_ANY_THROW(S->Creer(FProfesseur + 1000, u"Autre", G2_AFaire, Refuse));
  EXPECT_EQ(Modeles.NombreArticles(), Avant);

  TypeModeleTravailAFaire Revision{};
  Revision.OrigineCreation = OCMTAF_Pre_Revision;
  Revision.Libelle = u"Révision";
  Cardinal Predefini = 0;
  S->CreerSurModele(Revision, Predefini);
  EXPECT_THROW(S->ModifierLibelle(Predefini, u"Autre"), EResultat);
  EXPECT_THROW(S->Supprimer(Predefini), EResultat);
  EXPECT_EQ(Modeles.Lire(Predefini).Libelle, u"Révision");

  EXPECT_ANY_THROW(S->SupprimerTableau({Partage, Predefini, Propre}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Modeles.ArticleExiste(Partage) && Modeles.ArticleExiste(Propre));
  const TRef<IResultat> R = S->SupprimerTableau({Partage, Predefini, Propre}, OOT_ContinuerSiErreur);
  TCardinalDynArray Echecs;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{Predefini});
  EXPECT_FALSE(Modeles.ArticleExiste(Partage) || Modeles.ArticleExiste(Propre));
  EXPECT_TRUE(Modeles.ArticleExiste(Predefini));
}

// The root ranks: moved with continuity, a root folder made a sub-folder (placed last under its
// parent, the ranks after it closed), a root folder deleted (the gap closed), a sub-folder
// deleted (its siblings closed, the roots untouched), a parent changed onto the child's own
// subtree ignored.
TEST_F(ServicesProgression, RangsDesDossiers) {
  const Cardinal A = Dossier(u"A"), B = Dossier(u"B"), C = Dossier(u"C");
  Dossiers()->ModifierOrdre(C, 1, true);
  EXPECT_EQ((std::vector<Integer>{Ordre(C), Ordre(A), Ordre(B)}), (std::vector<Integer>{1, 2, 3}));

  // Now C 1, A 2, B 3: A goes under C, after C's own child.
  const Cardinal C1 = Dossier(u"C1", C);
  Dossiers()->ConvertirDeDossierEnSousDossier(A, C);
  EXPECT_EQ(Ordre(A), 0);
  EXPECT_EQ(TableLiens().PereDe(A), C);
  EXPECT_EQ(OrdreSousDossier(C1), 1);
  EXPECT_EQ(OrdreSousDossier(A), 2);
  EXPECT_EQ(Ordre(B), 2);
  // Under itself or its own child: nothing.
  Dossiers()->ConvertirDeDossierEnSousDossier(C, C1);
  EXPECT_TRUE(TableLiens().EstRacine(C));

  // A child's link moved below the child itself does nothing.
  const Cardinal A1 = Dossier(u"A1", A);
  const Cardinal LienA = TableLiens().RelationDeFils(A);
  Liens()->ChangerNumeroPere(LienA, A1);
  EXPECT_EQ(TableLiens().PereDe(A), C);

  // A sub-folder deleted: its siblings close up, the roots stay.
  Dossiers()->Supprimer(C1, false);
  EXPECT_EQ(OrdreSousDossier(A), 1);
  EXPECT_EQ(Ordre(C), 1);
  EXPECT_EQ(Ordre(B), 2);
  // The first root deleted with its subtree: the second becomes first.
  Dossiers()->Supprimer(C, false);
  EXPECT_FALSE(TableDossiers().ArticleExiste(A) || TableDossiers().ArticleExiste(A1));
  EXPECT_EQ(TableLiens().NombreArticles(), 0u);
  EXPECT_EQ(Ordre(B), 1);
  // Made a root again: last.
  const Cardinal D = Dossier(u"D", B);
  Dossiers()->ConvertirDeSousDossierEnDossier(D);
  EXPECT_TRUE(TableLiens().EstRacine(D));
  EXPECT_EQ(Ordre(D), 2);
}

// The default tree; a copy onto another progression keeps the tree and copies the contents; the
// array deletion undoes everything under OOT_AnnulerSiErreur and reports the failure otherwise.
TEST_F(ServicesProgression, ArborescenceParDefautCopieEtSuppressionParTableau) {
  Cardinal P = 0;
  Progressions()->Creer(u"Défaut", FNiveau, FMatiere, u"BO 2024", true, P);
  const TCardinalDynArray Racines = TableDossiers().NumerosDossiersDeProgression(P);
  ASSERT_EQ(Racines.size(), 2u);
  EXPECT_EQ(TableDossiers().Lire(Racines[0]).Titre, u"Dossier 1");
  EXPECT_EQ(TableDossiers().Lire(Racines[1]).Titre, u"Dossier 2");
  EXPECT_EQ(Contenus(Racines[0]), std::vector<String>{u"Contenu 1"});
  EXPECT_EQ(Contenus(Racines[1]), std::vector<String>{u"Contenu 2"});
  Cardinal Sous = 0;
  Dossiers()->CreerDePere(P, u"Sous", Racines[0], Sous);
  Progressions()->CopierProgressionSrceSurDest(P, FProgression);
  const TCardinalDynArray Copies = TableDossiers().NumerosDossiersDeProgression(FProgression);
  ASSERT_EQ(Copies.size(), 3u);  // two roots and the sub-folder's copy
  EXPECT_EQ(Contenus(TableDossiers().NumerosDossiersOrdonnesDeProgression(FProgression)[0]),
            std::vector<String>{u"Contenu 1"});

  const size_t Avant = TableDossiers().NumerosDossiersDeProgression(P).size();
  const Cardinal Absent = 9999;
  EXPECT_ANY_THROW(Dossiers()->SupprimerTableau({Racines[0], Absent, Racines[1]}, false, OOT_AnnulerSiErreur));
  EXPECT_EQ(TableDossiers().NumerosDossiersDeProgression(P).size(), Avant);
  const TRef<IResultat> R = Dossiers()->SupprimerTableau({Racines[0], Absent, Racines[1]}, false, OOT_ContinuerSiErreur);
  TCardinalDynArray Echecs;
  Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(Echecs);
  EXPECT_EQ(Echecs, TCardinalDynArray{Absent});
  EXPECT_TRUE(TableDossiers().NumerosDossiersDeProgression(P).empty());

  // The progression goes with its teacher links and folders.
  Progressions()->Supprimer(FProgression, false);
  EXPECT_FALSE(Table<TXiProgression>().ArticleExiste(FProgression));
  EXPECT_TRUE(TableDossiers().NumerosDossiersDeProgression(FProgression).empty());
  EXPECT_TRUE(Table<TXiRelationProgressionProfesseur>().NumerosRelationsDeProgression(FProgression).empty());
}

// Programmes.xml: a well-formed file gives its levels known to the base and their subjects and
// adds a programme's tree with its contents (a two-line description joined by "<br/>", an empty
// section's contents in the chapter); a file with a DTD or an entity, missing or ill-formed, reads
// as none; a node without Libelle undoes the whole programme.
TEST_F(ServicesProgression, ProgrammesNationaux) {
  const std::string Bon =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<PROGRAMMES>"
      "<NIVEAU Libelle=\"Sixième\">"
      "<MATIERE Libelle=\"Histoire\" TitreProgramme=\"Histoire 6e\">"
      "<CHAPITRE Libelle=\"Antiquité\">"
      "<SECTION Libelle=\"Grèce\"><C Libelle=\"Cités\" Descriptif=\"ligne 1&#13;&#10;ligne 2\"/></SECTION>"
      "<SECTION Libelle=\"\"><G Libelle=\"Groupe\"><C Libelle=\"Rome\"/><C Libelle=\"Empire\"/></G></SECTION>"
      "</CHAPITRE></MATIERE>"
      "<MATIERE Libelle=\"Sans\" TitreProgramme=\"Rien\"><CHAPITRE><SECTION Libelle=\"x\"/></CHAPITRE></MATIERE>"
      "</NIVEAU>"
      "<NIVEAU Libelle=\"Inconnu\"/>"
      "</PROGRAMMES>";
  Programmes(Bon);
  EXPECT_EQ(Dossiers()->ListeNiveaux(), TStringDynArray{u"Sixième"});
  const TStringMatiereProgrammeDynArray Matieres = Dossiers()->ListeMatieres(FNiveau);
  ASSERT_EQ(Matieres.size(), 2u);
  EXPECT_EQ(Matieres[0].TitreProgramme, u"Histoire 6e");

  Dossiers()->AjouterProgramme(FProgression, FNiveau, u"Histoire");
  const TCardinalDynArray Racines = TableDossiers().NumerosDossiersOrdonnesDeProgression(FProgression);
  ASSERT_EQ(Racines.size(), 1u);
  EXPECT_EQ(TableDossiers().Lire(Racines[0]).Titre, u"Histoire 6e");
  const TCardinalDynArray Chapitres = TableLiens().FilsDePere(Racines[0]);
  ASSERT_EQ(Chapitres.size(), 1u);
  EXPECT_EQ(Contenus(Chapitres[0]), (std::vector<String>{u"Rome", u"Empire"}));
  const TCardinalDynArray Sections = TableLiens().FilsDePere(Chapitres[0]);
  ASSERT_EQ(Sections.size(), 1u);
  EXPECT_EQ(Contenus(Sections[0]), std::vector<String>{u"Cités"});
  const Cardinal Cites = Table<TXiRelationDossierProgressionElement>().NumerosContenusDeDossier(Sections[0])[0];
  EXPECT_EQ(Table<TXiContenuDeCours>().Lire(Cites).Libelle, u"ligne 1<br/>ligne 2");

  // A chapter without Libelle: the programme's transaction is undone.
  const Cardinal Dossiers0 = TableDossiers().NombreArticles();
  EXPECT_ANY_THROW(Dossiers()->AjouterProgramme(FProgression, FNiveau, u"Sans"));
  EXPECT_EQ(TableDossiers().NombreArticles(), Dossiers0);

  for (const std::string& Refuse :
       {std::string("<?xml version=\"1.0\"?><!DOCTYPE PROGRAMMES [<!ENTITY e \"Sixième\">]>"
                    "<PROGRAMMES><NIVEAU Libelle=\"&e;\"><MATIERE Libelle=\"Histoire\"/></NIVEAU></PROGRAMMES>"),
        std::string("<?xml version=\"1.0\"?><!DOCTYPE PROGRAMMES SYSTEM \"file:///etc/passwd\">"
                    "<PROGRAMMES><NIVEAU Libelle=\"Sixième\"/></PROGRAMMES>"),
        std::string("<PROGRAMMES><NIVEAU Libelle=\"Sixième\">"), std::string()}) {
    Programmes(Refuse);
    EXPECT_TRUE(Dossiers()->ListeNiveaux().empty()) << Refuse;
    EXPECT_TRUE(Dossiers()->ListeMatieres(FNiveau).empty()) << Refuse;
    Dossiers()->AjouterProgramme(FProgression, FNiveau, u"Histoire");
    EXPECT_EQ(TableDossiers().NombreArticles(), Dossiers0) << Refuse;
  }
  DefinirCheminProgrammesNationaux(String(u"/inexistant/Programmes.xml"));
  EXPECT_TRUE(Dossiers()->ListeNiveaux().empty());
}

// A teacher's deletion takes his templates and the progression he alone holds; a subject's and a
// level's take their progressions.
TEST_F(ServicesProgression, SuppressionsDeProfesseurMatiereEtNiveau) {
  Cardinal Modele = 0;
  GetServiceModeleTravailAFaire(Liste())->Creer(FProfesseur, u"Exercice", G2_AFaire, Modele);
  Dossier(u"A");
  GetServiceProfesseur(Liste())->Supprimer(FProfesseur);
  EXPECT_FALSE(Table<TXiProfesseur>().ArticleExiste(FProfesseur));
  EXPECT_FALSE(Table<TXiModeleTravailAFaire>().ArticleExiste(Modele));
  EXPECT_FALSE(Table<TXiProgression>().ArticleExiste(FProgression));
  EXPECT_EQ(TableDossiers().NombreArticles(), 0u);

  Cardinal P = 0;
  Progressions()->Creer(u"Par matière", FNiveau, FMatiere, u"", true, P);
  GetServiceMatiere(Liste())->Supprimer(FMatiere);
  EXPECT_FALSE(Table<TXiProgression>().ArticleExiste(P));
  const Cardinal Matiere = Article<TXiMatiere>([](TypeMatiere& M) { M.Libelle = u"Maths"; M.Code = u"MA"; });
  Progressions()->Creer(u"Par niveau", FNiveau, Matiere, u"", true, P);
  GetServiceNiveau(Liste())->Supprimer(FNiveau);
  EXPECT_FALSE(Table<TXiProgression>().ArticleExiste(P));
  EXPECT_EQ(TableDossiers().NombreArticles(), 0u);
}

// A teaching service's default progression: none while the first teacher already has one of
// that level and subject shared by exactly the service's teachers; otherwise one titled
// "level - subject", created once however often it is asked for.
TEST_F(ServicesProgression, ProgressionParDefautDUnService) {
  TypeMaquetteReleve Maquette;
  Table<TXiMaquetteReleve>().InitialiserContenu(Maquette);
  Maquette.Ident = 900;
  Table<TXiMaquetteReleve>().SetNumeroMaquetteStandard(Table<TXiMaquetteReleve>().CreerArticleSansControle(Maquette));
  const Cardinal Contraintes = Article<TXiContraintesClasse>([](TypeContraintesClasse&) {});
  const Cardinal Classe = Article<TXiClasse>([&](TypeClasse& C) {
    C.Nom = u"6A";
    C.NumeroNiveau = FNiveau;
    C.NumeroContraintes = Contraintes;
  });
  const auto Service = [&](Cardinal AProfesseur) {
    return Article<TXiService>([&](TypeService& S) {
      S.GenreService = GS_Matiere;
      S.NumeroMatiere = FMatiere;
      S.NumeroClasse = Classe;
      S.NumeroProfesseur = AProfesseur;
    });
  };
  Cardinal Cree = 1;
  Progressions()->CreerParDefautDeService(Service(FProfesseur), Cree);
  EXPECT_EQ(Cree, 0u);
  EXPECT_EQ(Table<TXiProgression>().NombreArticles(), 1u);

  const Cardinal Autre = Service(Professeur(u"MARTIN"));
  Progressions()->CreerParDefautDeService(Autre, Cree);
  ASSERT_NE(Cree, 0u);
  EXPECT_EQ(Table<TXiProgression>().Lire(Cree).Titre, u"Sixième - Histoire");
  Progressions()->CreerParDefautDeService(Autre, Cree);
  EXPECT_EQ(Cree, 0u);
  EXPECT_EQ(Table<TXiProgression>().NombreArticles(), 2u);
}

}  // namespace
}  // namespace test
}  // namespace qv
