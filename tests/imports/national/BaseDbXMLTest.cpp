// The run of an XML import: the file choice, the reading step with its missing and corrupt
// files, the transfer loop, the report and its last line, the bounds and the interruption.
#include "imports/national/BaseDbXML.h"

#include <sys/stat.h>

#include "core/base/ApplicationPlateforme.h"

#include "tests/imports/national/ModeleEssaiDbXML.h"

namespace qv {
namespace essai_dbxml {
namespace {

class BaseDbXML : public EssaiDbXML {
 protected:
  const std::string FEleves = R"(<BEE_ELEVES><ELEVES><ELEVE CODE="A"/><ELEVE CODE="B"/></ELEVES></BEE_ELEVES>)";
  const std::string FStructures = R"(<BEE_STRUCTURES><PARAMETRES ANNEE="2026"/></BEE_STRUCTURES>)";
  const std::string FNomenclatures = R"(<BEE_NOMENCLATURES><ELEVES><ELEVE CODE="N"/></ELEVES></BEE_NOMENCLATURES>)";

  // Runs the base; AAnnule on return.
  static Boolean Executer(TBaseEssai& ABase) {
    Boolean Annule = false;
    TRef<IErreurStatut> Erreur = TErreurStatut::Creer(u"avant", SE_Erreur);
    ABase.Executer(Annule, Erreur);
    EXPECT_EQ(Erreur, nullptr);  // the run reports its errors itself
    return Annule;
  }
  static Integer Nombre(TBaseDbXML& ABase, TypeClasseArticle AClasse) {
    TTableDbXML* T = ABase.TableDeClasse(AClasse);
    return T ? T->NombreArticles() : -1;
  }
};

TEST_F(BaseDbXML, RunReussiTransfereChaqueTableEtFinitParLaLigneDeReussite) {
  TBaseEssai Base;
  Base.FAvecTraces = true;
  Base.FCheminsDonnes = {{u"bee_eleves", Fichier("e.xml", FEleves)}, {u"BEE_STRUCTURES", Fichier("s.xml", FStructures)}};
  EXPECT_FALSE(Executer(Base));
  EXPECT_EQ(Nombre(Base, ClasseArticleDe<TArticleEssaiEleve>()), 2);
  EXPECT_EQ(Nombre(Base, ClasseArticleDe<TArticleEssaiParametre>()), 1);
  // The tables in the base's order; the kind not given was not read.
  EXPECT_EQ(TTableEssai::GTransferees,
            (std::vector<String>{u"TArticleEssaiEleve", u"TArticleEssaiOption", u"TArticleEssaiParametre"}));
  ASSERT_GE(Base.LignesRapport().size(), 2u);
  EXPECT_EQ(Base.LignesRapport().front(), u"Importation du fichier " + Dossier() + u"/e.xml");
  EXPECT_EQ(Base.LignesRapport()[Base.LignesRapport().size() - 2], u"");
  EXPECT_EQ(Base.LignesRapport().back(), u"Le traitement a réussi.");
  EXPECT_EQ(Base.FMemorises, (std::vector<String>{Dossier()}));
  EXPECT_EQ(Base.FApresLecture, 1);
  // With a report, the window waits for the operator once, then hides.
  EXPECT_EQ(Base.Fiche().FAttentes, 1);
  EXPECT_FALSE(Base.Fiche().EstVisible());
  EXPECT_EQ(Base.Fiche().FTitres.back(), u"Import terminé");
  EXPECT_TRUE(Base.FBoites.empty());
  EXPECT_GT(Base.FDateFichier, 0);
}

TEST_F(BaseDbXML, ChoixAnnule) {
  TBaseEssai Base;
  Base.FAvecTraces = true;
  EXPECT_TRUE(Executer(Base));  // no file given: the choice is cancelled
  EXPECT_EQ(Base.FApresLecture, 1);
  EXPECT_TRUE(Base.FMemorises.empty());
  EXPECT_TRUE(TTableEssai::GTransferees.empty());
  EXPECT_TRUE(Base.FBoites.empty());
  EXPECT_EQ(Base.Fiche().FAttentes, 0);
}

TEST_F(BaseDbXML, DeuxiemeDeTroisFichiersAbsent) {
  for (Boolean AvecTraces : {false, true}) {
    SCOPED_TRACE(AvecTraces);
    TTableEssai::GTransferees.clear();
    TBaseEssai Base;
    Base.FAvecTraces = AvecTraces;
    const String Absent = Dossier() + u"/absent.xml";
    Base.FCheminsDonnes = {{u"BEE_ELEVES", Fichier("e.xml", FEleves)},
                           {u"BEE_STRUCTURES", Absent},
                           {u"BEE_NOMENCLATURES", Fichier("n.xml", FNomenclatures)}};
    EXPECT_FALSE(Executer(Base));
    EXPECT_EQ(Nombre(Base, ClasseArticleDe<TArticleEssaiEleve>()), 2);  // the first read, not the third
    EXPECT_TRUE(Base.FMemorises.empty());
    EXPECT_EQ(Base.FApresLecture, 0);
    EXPECT_TRUE(TTableEssai::GTransferees.empty());
    const String Message = u"Le fichier " + Absent + u" n'existe pas !";
    if (AvecTraces) {
      EXPECT_TRUE(Base.FBoites.empty());
      EXPECT_TRUE(Contient(Base.LignesRapport(), u"ERREUR : " + Message));
      EXPECT_EQ(Base.LignesRapport().back(), u"ERREUR : Traitement impossible !");
      EXPECT_EQ(Base.Fiche().FAttentes, 1);
    } else {
      // Without report: nothing written anywhere, the message box alone, no final wait.
      EXPECT_EQ(Base.FBoites, (std::vector<std::pair<String, String>>{{u"Traitement impossible !", Message}}));
      EXPECT_TRUE(Base.LignesRapport().empty());
      EXPECT_TRUE(Base.Fiche().FTrace.empty());
      EXPECT_EQ(Base.Fiche().FAttentes, 0);
    }
  }
}

TEST_F(BaseDbXML, SansRapportLErreurVaAuxMessagesDeLApplication) {
  std::vector<std::pair<String, String>> Messages;
  TAfficheurMessages Avant = DefinirAfficheurMessages([&](const String& ATitre, const String& AMessage, TypeGenreMessage AGenre) {
    EXPECT_EQ(AGenre, TypeGenreMessage::Information);
    Messages.push_back({ATitre, AMessage});
  });
  TBaseEssai Base;
  Base.FBoitesParDefaut = true;
  Base.FCheminsDonnes = {{u"BEE_ELEVES", Dossier() + u"/absent.xml"}};
  Executer(Base);
  DefinirAfficheurMessages(Avant);
  EXPECT_EQ(Messages, (std::vector<std::pair<String, String>>{
                          {u"Traitement impossible !", u"Le fichier " + Dossier() + u"/absent.xml n'existe pas !"}}));
}

TEST_F(BaseDbXML, FichierCorrompu) {
  TBaseEssai Base;
  const String Casse = Fichier("casse.xml", "<BEE_STRUCTURES><PARAMETRES ANNEE=\"1\"/><PARAMETRES></BEE_STRUCTURES>");
  std::filesystem::create_directories(FDossier.Chemin() / "autre");
  Base.FCheminsDonnes = {{u"BEE_ELEVES", Fichier("autre/e.xml", FEleves)}, {u"BEE_STRUCTURES", Casse}};
  EXPECT_FALSE(Executer(Base));
  // Read up to the fault; the folder kept is the corrupt file's.
  EXPECT_EQ(Nombre(Base, ClasseArticleDe<TArticleEssaiEleve>()), 2);
  EXPECT_EQ(Nombre(Base, ClasseArticleDe<TArticleEssaiParametre>()), 2);
  EXPECT_EQ(Base.FMemorises, (std::vector<String>{Dossier()}));
  EXPECT_EQ(Base.FApresLecture, 1);
  EXPECT_TRUE(TTableEssai::GTransferees.empty());
  EXPECT_EQ(Base.FBoites, (std::vector<std::pair<String, String>>{{u"Traitement impossible !", u"casse.xml est corrompu."}}));
}

TEST_F(BaseDbXML, AvertissementDUneTableNArretePasLesSuivantes) {
  TBaseEssai Base;
  Base.FAvecTraces = true;
  Base.FCheminsDonnes = {{u"BEE_ELEVES", Fichier("e.xml", FEleves)}};
  TTableEssai::GErreurs[u"TArticleEssaiEleve"] = {u"TArticleEssaiEleve - Erreur lors du transfert", 72};
  EXPECT_FALSE(Executer(Base));
  EXPECT_EQ(TTableEssai::GTransferees.size(), 3u);
  EXPECT_TRUE(Contient(Base.LignesRapport(), u"WARNING : TArticleEssaiEleve - Erreur lors du transfert"));
  EXPECT_EQ(Base.LignesRapport().back(), u"Le traitement a réussi.");

  // An error that stops (4) or a cancellation ends the loop with it.
  for (TypeStatutErreur Statut : {TypeStatutErreur(SE_Erreur | SE_Tracer), TypeStatutErreur(SE_Annulation | SE_Tracer)}) {
    SCOPED_TRACE(Statut);
    TTableEssai::GTransferees.clear();
    TTableEssai::GErreurs[u"TArticleEssaiEleve"] = {u"arrêt", Statut};
    TBaseEssai Autre;
    Autre.FAvecTraces = true;
    Autre.FCheminsDonnes = Base.FCheminsDonnes;
    EXPECT_EQ(Executer(Autre), (Statut & SE_Annulation) != 0);
    EXPECT_EQ(TTableEssai::GTransferees, (std::vector<String>{u"TArticleEssaiEleve"}));
    EXPECT_EQ(Autre.LignesRapport().back(), u"ERREUR : Traitement impossible !");
  }

  // A transfer that raises ends the run on its message; nothing leaves the run.
  TTableEssai::GTransferees.clear();
  TTableEssai::GErreurs.clear();
  TTableEssai::GLever = u"TArticleEssaiOption";
  TBaseEssai Panne;
  Panne.FCheminsDonnes = Base.FCheminsDonnes;
  EXPECT_FALSE(Executer(Panne));
  EXPECT_EQ(TTableEssai::GTransferees.size(), 2u);
  EXPECT_EQ(Panne.FBoites, (std::vector<std::pair<String, String>>{{u"Traitement impossible !", u"panne du transfert"}}));
}

TEST_F(BaseDbXML, TablesNonTransfereesEtFichierDeNoeudRacine) {
  TBaseEssai Base;
  const TypeClasseTableDbXML Essai = ClasseTableDbXMLDe<TTableEssai>(), Autre = ClasseTableDbXMLDe<TTableEssaiAutre>();
  EXPECT_FALSE(Base.TableNonTransferee(Essai));
  Base.FClassesTablesNonTransferees = {Essai};
  EXPECT_TRUE(Base.TableNonTransferee(Essai));
  EXPECT_FALSE(Base.TableNonTransferee(Autre));
  // The list of tables to transfer, when set, alone decides.
  Base.FClassesTablesATransferer = std::make_unique<std::vector<TypeClasseTableDbXML>>(std::vector{Essai});
  EXPECT_FALSE(Base.TableNonTransferee(Essai));
  EXPECT_TRUE(Base.TableNonTransferee(Autre));

  Base.FAvecTraces = true;
  Base.FCheminsDonnes = {{u"BEE_ELEVES", Fichier("e.xml", FEleves)}};
  Base.FClassesTablesATransferer = std::make_unique<std::vector<TypeClasseTableDbXML>>(std::vector{Autre});
  Executer(Base);
  EXPECT_EQ(TTableEssai::GTransferees, (std::vector<String>{u"TArticleEssaiOption"}));

  Base.CreerFichiers();
  ASSERT_NE(Base.FichierDeNoeudRacine(u"bee_eleves"), nullptr);
  EXPECT_EQ(Base.FichierDeNoeudRacine(u"bee_eleves")->FNoeudRacine, u"BEE_ELEVES");
  EXPECT_EQ(Base.FichierDeNoeudRacine(u"BEE_RESPONSABLES"), nullptr);
}

TEST_F(BaseDbXML, Rapport) {
  TBaseEssai Base;
  Base.TracerLigne(KGenreTraceNormal, u"rien", true);
  EXPECT_TRUE(Base.LignesRapport().empty());  // without report nothing is written
  EXPECT_TRUE(Base.Fiche().FTrace.empty());

  Base.FAvecTraces = true;
  Base.TracerLigne(KGenreTraceAvertissement, u"deux fois", true);
  Base.TracerLigne(KGenreTraceAvertissement, u"deux fois", true);
  Base.TracerLigne(KGenreTraceErreur, u"cachée", false);
  // Status errors: written from 64, their kind from the status, shown with 128.
  Base.TracerErreur(TErreurStatut::Creer(u"non écrite", SE_Erreur).get());
  Base.TracerErreur(TErreurStatut::Creer(u"erreur", SE_Erreur | SE_Afficher).get());
  Base.TracerErreur(TErreurStatut::Creer(u"avertissement", SE_Avertissement | SE_Tracer).get());
  Base.TracerErreur(TErreurStatut::Creer(u"simple", SE_Tracer | SE_Afficher).get());
  EXPECT_EQ(Base.LignesRapport(), (std::vector<String>{u"WARNING : deux fois", u"WARNING : deux fois", u"ERREUR : cachée",
                                                       u"ERREUR : erreur", u"WARNING : avertissement", u"simple"}));
  EXPECT_EQ(Base.Fiche().FTrace, (std::vector<String>{u"WARNING : deux fois\r\n", u"ERREUR : erreur\r\n", u"simple\r\n"}));
}

// ---------------------------------------------------------------------------------------------
// Bounds and interruption: each a clear message naming the file, nothing transferred.

struct TCasBorne {
  const char* FNom;
  std::function<String(BaseDbXML&, TBaseEssai&)> FPreparer;  // the path of BEE_ELEVES
  std::function<String(const String& AChemin)> FMessage;
  Boolean FAnnule;
};

TEST_F(BaseDbXML, BornesEtInterruption) {
  // 1,200 students: 2,402 elements and 1,200 attributes.
  std::string Gros = "<BEE_ELEVES><ELEVES>";
  for (Integer I = 0; I < 1200; ++I) Gros += "<ELEVE CODE=\"E" + std::to_string(I) + "\"><NOM>n</NOM></ELEVE>";
  Gros += "</ELEVES></BEE_ELEVES>";
  const std::vector<TCasBorne> Cas = {
      {"taille", [&](BaseDbXML& T, TBaseEssai& B) { B.FBornes.FTailleMaxFichier = 100; return T.Fichier("g.xml", Gros); },
       [](const String& C) { return u"Le fichier " + C + u" dépasse la taille admise (100 octets) : lecture refusée."; },
       false},
      {"dossier",
       [](BaseDbXML& T, TBaseEssai&) {
         std::filesystem::create_directories(T.FDossier.Chemin() / "d.xml");
         return T.Dossier() + u"/d.xml";
       },
       [](const String& C) { return u"Le fichier " + C + u" n'est pas un fichier ordinaire : lecture refusée."; }, false},
      {"fifo",
       [](BaseDbXML& T, TBaseEssai&) {
         const auto Chemin = T.FDossier.Chemin() / "f.xml";
         EXPECT_EQ(mkfifo(Chemin.c_str(), 0600), 0);
         return Utf8VersString(Chemin.string());
       },
       [](const String& C) { return u"Le fichier " + C + u" n'est pas un fichier ordinaire : lecture refusée."; }, false},
      {"noeuds", [&](BaseDbXML& T, TBaseEssai& B) { B.FBornes.FNombreMaxNoeuds = 3000; return T.Fichier("g.xml", Gros); },
       [](const String& C) { return u"Le fichier " + C + u" compte plus de 3000 éléments et attributs : lecture refusée."; },
       false},
      // One element's text split by processing instructions (which end a text run for the
      // parser), past the bound of a text run.
      {"texte",
       [](BaseDbXML& T, TBaseEssai&) {
         std::string Xml = "<BEE_ELEVES><ELEVES><ELEVE><NOM>";
         for (Integer I = 0; I < 1100; ++I) Xml += std::string(1000, 'a') + "<?p?>";
         return T.Fichier("t.xml", Xml + "</NOM></ELEVE></ELEVES></BEE_ELEVES>");
       },
       [](const String& C) { return u"Le fichier " + C + u" contient un texte de plus de 1048576 caractères : lecture refusée."; },
       false},
      // Asked at each element end: in the counting pass (nothing read), and in the reading
      // pass, once the gauge is past its 1,000th step (the students before kept).
      {"interruption au comptage",
       [&](BaseDbXML& T, TBaseEssai& B) {
         B.Fiche().FInterrompre = [N = 0](TFichePatienceSansAffichage&) mutable { return ++N == 1000; };
         return T.Fichier("g.xml", Gros);
       },
       [](const String& C) { return u"Lecture du fichier " + C + u" interrompue."; }, true},
      {"interruption a la lecture",
       [&](BaseDbXML& T, TBaseEssai& B) {
         B.Fiche().FInterrompre = [](TFichePatienceSansAffichage& F) { return F.GetPosition() >= 1000; };
         return T.Fichier("g.xml", Gros);
       },
       [](const String& C) { return u"Lecture du fichier " + C + u" interrompue."; }, true},
  };
  for (const TCasBorne& C : Cas) {
    SCOPED_TRACE(C.FNom);
    TTableEssai::GTransferees.clear();
    EssaiDbXML::SetUp();
    TBaseEssai Base;
    const String Chemin = C.FPreparer(*this, Base);
    Base.FCheminsDonnes = {{u"BEE_ELEVES", Chemin}};
    EXPECT_EQ(Executer(Base), C.FAnnule);
    EXPECT_TRUE(TTableEssai::GTransferees.empty());
    EXPECT_EQ(Base.FBoites, (std::vector<std::pair<String, String>>{{u"Traitement impossible !", C.FMessage(Chemin)}}));
    if (std::string(C.FNom) == "interruption a la lecture") {
      // About a third of the students (three steps each) were read before the stop.
      EXPECT_GE(Nombre(Base, ClasseArticleDe<TArticleEssaiEleve>()), 300);
      EXPECT_LT(Nombre(Base, ClasseArticleDe<TArticleEssaiEleve>()), 400);
    } else if (std::string(C.FNom) != "texte") {
      EXPECT_EQ(Nombre(Base, ClasseArticleDe<TArticleEssaiEleve>()), 0);
    }
    // Refused files are still remembered by folder, after the reading step.
    EXPECT_EQ(Base.FApresLecture, 1);
  }
}

TEST_F(BaseDbXML, BorneDuRapportEtSaLigneDeFin) {
  // Each unknown element is one warning line.
  std::string Xml = "<BEE_ELEVES>";
  for (Integer I = 0; I < 30; ++I) Xml += "<X/>";
  Xml += "</BEE_ELEVES>";
  TBaseEssai Base;
  Base.FAvecTraces = true;
  Base.FBornes.FNombreMaxLignesRapport = 10;
  Base.FCheminsDonnes = {{u"BEE_ELEVES", Fichier("e.xml", Xml)}};
  EXPECT_FALSE(Executer(Base));
  // "Importation du fichier" and 9 warnings kept; 21 warnings left out; then the closing lines.
  ASSERT_EQ(Base.LignesRapport().size(), 13u);
  EXPECT_EQ(Base.LignesRapport()[9], u"WARNING : Noeud X non connu");
  EXPECT_EQ(Base.LignesRapport()[10], u"WARNING : Rapport limité à 10 lignes : 21 ligne(s) omise(s).");
  EXPECT_EQ(Base.LignesRapport()[11], u"");
  EXPECT_EQ(Base.LignesRapport()[12], u"Le traitement a réussi.");
}

}  // namespace
}  // namespace essai_dbxml
}  // namespace qv

namespace qv {
namespace essai_dbxml {
namespace {

class ArticleDbXML : public EssaiDbXML {};

TEST_F(ArticleDbXML, SuppressionVerifieeParLesReferencants) {
  TBaseEssai Base;
  ASSERT_EQ(Lire(Base, R"(<BEE_ELEVES><ELEVES>
    <ELEVE CODE="A"><OPTIONS><OPTION><MATIERE>ANG</MATIERE></OPTION></OPTIONS></ELEVE>
    <ELEVE CODE="B"/>
    <ELEVE CODE="C"><OPTIONS><OPTION><MATIERE>ESP</MATIERE></OPTION></OPTIONS></ELEVE>
  </ELEVES></BEE_ELEVES>)"),
            nullptr);
  TTableDbXML* Eleves = Table(Base, ClasseArticleDe<TArticleEssaiEleve>());
  TTableDbXML* Options = Table(Base, ClasseArticleDe<TArticleEssaiOption>());
  TTable* Bloquants = Base.CreerTable(ClasseArticleDe<TArticleEssaiBloquant>());
  // B is named by a forbidding reference; C's option is.
  auto Bloquer = [&](Integer AChamp, TTable* ACible, Integer ANumero) {
    TRef<TArticle> T = TGestionnaireTablesTransitoires::TableDeTransitoires(Bloquants->ClasseArticle())
                           ->CreerArticle(nullptr, KIndiceArticleNul);
    TRef<IErreur> E;
    ASSERT_TRUE(T->Creer(Bloquants, E));
    static_cast<TChampReference*>(Bloquants->GetChamp(AChamp))->SetValeur(T->GetNumero() - 1, {ANumero - 1, ACible});
    T->LibererTransitoire();
  };
  Bloquer(1, Eleves, 2);
  Bloquer(2, Options, 2);
  auto Verifier = [&](Integer ANumero) {
    TRef<TArticle> A = Eleves->GetArticle(ANumero, 0);
    TRef<IErreur> Erreur;
    dynamic_cast<TArticleAvecChamp&>(*A).VerifierSuppression(Erreur);
    return Erreur;
  };
  EXPECT_EQ(Verifier(1), nullptr);
  const TRef<IErreur> RefusB = Verifier(2);
  ASSERT_NE(RefusB, nullptr);
  EXPECT_EQ(RefusB->GetMessage(), u"Suppression article Impossible : TArticleEssaiEleve");
  EXPECT_EQ(RefusB->NbResultats(), 0);
  // C itself is free, its option is not: the option's refusal is attached.
  const TRef<IErreur> RefusC = Verifier(3);
  ASSERT_NE(RefusC, nullptr);
  ASSERT_EQ(RefusC->NbResultats(), 1);
  EXPECT_EQ(RefusC->GetResultats()[0]->GetMessage(), u"Suppression article Impossible : TArticleEssaiOption");

  // The kernel asks the same check: A goes with its option, B and C stay.
  EXPECT_TRUE(Eleves->SupprimerNumero(1));
  EXPECT_EQ(Options->NombreArticles(), 1);
  EXPECT_FALSE(Eleves->SupprimerNumero(2));
  EXPECT_FALSE(Eleves->SupprimerNumero(3));
  EXPECT_EQ(Eleves->NombreArticles(), 2);
}

TEST_F(ArticleDbXML, ErreurDeTransfertEtIndexPartages) {
  TBaseEssai Base;
  ASSERT_EQ(Lire(Base, R"(<BEE_ELEVES><ELEVES><ELEVE CODE="A"/></ELEVES></BEE_ELEVES>)"), nullptr);
  TTableDbXML* Eleves = Table(Base, ClasseArticleDe<TArticleEssaiEleve>());
  TRef<TArticle> A = Eleves->GetArticle(1, 0);
  TRef<IErreurStatut> Erreur;
  dynamic_cast<TArticleDbXML&>(*A).ErreurTransfert(Erreur);
  ASSERT_NE(Erreur, nullptr);
  EXPECT_EQ(Erreur->Statut(), 72);
  EXPECT_EQ(Erreur->GetMessage(), u"TArticleEssaiEleve - Erreur lors du transfert vers DadivoriZIR - n° 1, clé \"A\"");
  // Every table of the frame has the index on field 0 under one number, index 0 coming first.
  const Integer Numero = TArticleDbXML::IndexNumeroArticleTableXi();
  EXPECT_EQ(Numero, 1);
  for (TCustomTable* T : Base.ChercherTables(ClasseArticleDe<TArticle>())) {
    SCOPED_TRACE(StringVersUtf8(T->NomClasseArticle()));
    EXPECT_EQ(static_cast<TTable*>(T)->GetIndex(Numero)->Nom(), u"NumeroArticleTableXi");
  }
  EXPECT_EQ(Eleves->GetIndex(TArticleDbXML::NumeroIndexPartage(u"Code", KIndiceArticleNul))->Nom(), u"Code");
  // A table's own article class: the base answers it, a class without table gives nil.
  EXPECT_EQ(dynamic_cast<TArticleDbXML&>(*A).TableDeClasse(ClasseArticleDe<TArticleEssaiEleve>()), Eleves);
  EXPECT_EQ(Base.TableDeClasse(ClasseArticleDe<TArticleEssaiAbsent>()), nullptr);
}

}  // namespace
}  // namespace essai_dbxml
}  // namespace qv
