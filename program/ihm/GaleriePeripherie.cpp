/*
 * Photographs a series of import, base and support screens, each in its own block of
 * PagePeripherie with the data it needs made on the spot. A block fills tables or a model object,
 * builds the screen over them and passes it to PhotoEcran, except for the source frame, which is
 * grabbed here through a host widget. The class changes and the homework-book correspondence go
 * through tables reached by global functions, so those blocks create the tables before adding rows
 * and free them after the photograph. The file search and the text import work on real files in
 * temporary folders.
 */
#include "program/ihm/GaleriePeripherie.h"

#include <QApplication>
#include <QTemporaryDir>

#include "program/ihm/GalerieEcrans.h"
#include "imports/timetable/ContexteImportKrT.h"
#include "imports/timetable/tables/VltStructuresKrT.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/screens/EcnCorrespondanceEleve.h"
#include "ui/screens/EcnAffInformationBase.h"
#include "ui/screens/EcnCorrespondanceCahierTexte.h"
#include "ui/screens/EcnSelection.h"
#include "ui/screens/EcnMAJClassePostImport.h"
#include "ui/screens/EcnNewImportASCII.h"
#include "ui/screens/EcnRech.h"
#include "ui/screens/FicheCourrierAssistance.h"
#include "ui/screens/FicheGenerationFichiersHebergement.h"
#include "ui/screens/Frame_ChoixBasesAnneesPrecedentes.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"

namespace qv {

namespace {

// Adds one row to the shared table, which CreerTablesMAJClassePostImport must have created
// beforehand. Fields without a parameter keep the value of the empty initialiser.
void LignePeripherie(Cardinal AEleve, bool ATitre, bool AClasse, Cardinal AAncien, Cardinal ANouveau, bool ASelection) {
  TypeMAJClassePostImport R{};
  R.IdentEleveVLT = AEleve;
  R.EnLigneTitre = ATitre;
  R.RessourceClasse = AClasse;
  R.NumeroOldRessource = AAncien;
  R.NumeroNewRessource = ANouveau;
  R.APrendreEnCompte = ASelection;
  TableMAJClassePostImport()->Creer(R);
}

}  // namespace

void PagePeripherie(const TEcrireImage& AEcrire) {
  {
    CreerTablesMAJClassePostImport();
    // Rows are tied to a pupil by the first number: pupil 10 has a title row, a class row and a
    // row going from resource 4 to 0, and pupil 11 has a title row and one other, both unselected.
    LignePeripherie(10, true, false, 0, 0, true);
    LignePeripherie(10, false, true, 0, 0, true);
    LignePeripherie(10, false, false, 4, 0, true);
    LignePeripherie(11, true, false, 0, 0, false);
    LignePeripherie(11, false, false, 0, 0, false);
    TContexteMAJClassePostImport C;
    C.SourceImport = 0;
    TFicheMAJClassePostImport F(C);
    PhotoEcran(AEcrire, "ecran-maj-classe-post-import", F);
    LibererTablesMAJClassePostImport();
  }
  {
    // The timetable import's teachers without correspondent, a course import under way.
    TTablesKrT Tables;
    CreerTablesKrT(Tables);
    const char16_t* Noms[][2] = {{u"VIDAL", u"Marc"}, {u"ARNAUD", u"Ida"}, {u"LEROY", u"Anne"}};
    Cardinal Ident = 0;
    for (const auto& N : Noms) {
      TypeProfesseurKrT P;
      InitialiserProfesseurKrT(P);
      // Incremented before use, so the teachers are numbered 1, 2 and 3 and 0 is never given out.
      P.Ident = ++Ident;
      P.NomKrT = N[0];
      P.PrenomKrT = N[1];
      P.NombreDOccurences = 1;
      Tables.XiProfesseurKrT->Creer(P);
    }
    TContexteImportKrT Contexte(Tables);
    Contexte.Donnees = {I_KRT_Professeur, I_KRT_Cours};
    TCorrespondanceKrT Ecran(Contexte, cListeKrTProfesseurs, cOrigineKrTProduit);
    // The correspondence is filled before the window is built on it, and after Donnees has been
    // set in its context.
    Ecran.Remplir();
    TFicheCorrespondanceKrT F(Ecran);
    PhotoEcran(AEcrire, "ecran-correspondance-krt", F);
    LibererTablesKrT(Tables);
  }
  {
    // A national import's pairs, without a served base: the imported side alone.
    TUtilitaireCorrespondanceEleve Correspondance(nullptr, tiSconet, {});
    Correspondance.OuvrirCorrespondanceEleve();
    Correspondance.AjouterCorresponanceEleve({u"MARTIN", u"Jehan", 41707, 0, true});
    Correspondance.AjouterCorresponanceEleve({u"DURAND", u"Léa", 41900, 0, false});
    TFicheCorrespondanceEleve F(Correspondance);
    PhotoEcran(AEcrire, "ecran-correspondance-eleves", F);
  }
  {
    // The course list of the homework-book correspondence, its three boxes shown.
    TFicheSelection F;
    F.PreparerSelection(SelectionCorrespondanceCahierTexte, false, false, true);
    F.SetCaption(u"Liste des Cours du professeur");
    // The fixed title row is taken away while the columns and the row count are set, then put back
    // once the count includes it.
    F.SetLignesFixes(0);
    for (const TColonneSelection& C : std::vector<TColonneSelection>{
             {u"1", 130, u"Classe"}, {u"2", 130, u"Matière"}, {u"Place", 110, u"Place"}, {u"Duree", 50, u"Durée"}})
      F.AjouterColonne(C);
    // One row for the titles plus one per extracted line: three lines would give 4, and none gives
    // 1. The titles take row 0, so rank 1 below is the first line of data.
    F.ListeSelection->SetRowCount(1 + int(Selection().NombreLignesExtraites()));
    F.SetLignesFixes(1);
    F.SelectionnerRang(1);
    F.Dimensionner();
    PhotoEcran(AEcrire, "ecran-selection", F);
  }
  {
    ConstruireCorrespondanceCahierTexte({});
    const auto Ligne = [](bool AEntete, bool ACours, Cardinal ACahier, bool AVisible, bool ADeploye) {
      TypeCorrespondanceCahierTexte L;
      L.NomsProfesseur = u"DURAND Hélène";
      L.NumeroMatiere = 1;
      L.LigneDeCumul = AEntete;
      L.LigneCoursCumul = ACours;
      // A heading row belongs to no single course and gets 0; the three others get 7, so they are
      // lines of the same course, two of them for book 21 and one for book 22.
      L.NumeroAncienCours = AEntete ? 0 : 7;
      L.NumeroCahierTexte = ACahier;
      L.Visible = AVisible;
      L.CDTDeployer = ADeploye;
      TableCorrespondanceCahierTexte()->Creer(L);
    };
    Ligne(true, false, 0, true, false);
    Ligne(false, true, 21, true, true);
    Ligne(false, false, 21, true, false);
    Ligne(false, false, 22, true, false);
    TFicheCorrespondanceCahierTexte F;
    PhotoEcran(AEcrire, "ecran-correspondance-cahiers-de-textes", F);
    LibererCorrespondanceCahierTexte();
  }
  {
    TFicheGenerationFichiersHebergement F(u"/srv/quorvale/College.vlt", 0);
    F.FEditNumeroHebergement->setText(QStringLiteral("4512"));
    PhotoEcran(AEcrire, "ecran-hebergement", F);
  }
  {
    TCourrierAssistance M;
    // Init comes first, so that the values set below are the ones that remain.
    M.Init();
    M.FInformationClient.NumeroClient = u"C-4512";
    M.FNomEtablissement = u"Collège Jean Moulin";
    M.FNomExpediteur = u"Hélène Durand";
    M.SetTelephone(u"0102030405");
    M.FEMailContact = u"assistance@editeur.test";
    M.FDescription = {u"La base ne s'ouvre plus depuis la mise à jour.", u"Message : fichier illisible."};
    TFicheEnvoiCourrierAssistance F(M);
    F.Montrer();
    PhotoEcran(AEcrire, "ecran-courrier-assistance", F);
  }
  {
    // The frame is a child widget, so a host gives it a window to be shown in. Fond owns it
    // through Qt's parent link and deletes it, which is why the bare new has no matching delete.
    QWidget Fond;
    Fond.resize(430, 120);
    auto* Cadre = new TFrameChoixBasesAnneesPrecedentes(&Fond);
    TypeConfigurationChoix Config;
    Config.AffichageBAP = true;
    Config.LabelChoixFichierOuRepertoire = u"Choisir une base en local";
    Cadre->Configurer({}, Config);
    Cadre->EditFichierOuRepertoire->setText(QStringLiteral("/srv/quorvale/College 2025.vlt"));
    Fond.show();
    QApplication::processEvents();
    AEcrire(QStringLiteral("cadre-choix-base"), Fond.grab().toImage());
  }
  {
    TFicheInformationBase F;
    PhotoEcran(AEcrire, "ecran-information-base", F);
  }
  {
    TFicheCompteur F;
    PhotoEcran(AEcrire, "ecran-compteurs", F);
  }
  {
    QTemporaryDir D;
    // QFile does not create missing folders, so mkpath makes both levels before the files are
    // opened. The temporary folder and its files go away with D.
    QDir(D.path()).mkpath(QStringLiteral("2025/archives"));
    for (const char* N : {"College.vlt", "2025/College 2025.vlt", "2025/archives/College.vlt"}) {
      QFile F(D.filePath(QString::fromUtf8(N)));
      F.open(QIODevice::WriteOnly);
      F.write("x");
    }
    TRechercheFichiers F(true);
    F.Ceder = [] {};
    F.Rechercher(DepuisQString(D.path()));
    PhotoEcran(AEcrire, "ecran-recherche-fichiers", F);
  }
  {
    // The text-import dialog on a small file of subjects, its two columns mapped.
    QTemporaryDir D;
    QFile Fichier(D.filePath(QStringLiteral("matieres.txt")));
    Fichier.open(QIODevice::WriteOnly);
    Fichier.write("Francais\tFR\nAnglais\tUN CODE BEAUCOUP TROP LONG\n");
    // Closing flushes QFile's buffer; the dialog reopens the file by its name and could otherwise
    // find it empty.
    Fichier.close();
    TFicheNewImport F(false, miMenuGeneral, DepuisQString(D.filePath(QStringLiteral("College.vlt"))));
    // Set before the file is chosen, so that a message raised from then on is answered false at
    // once instead of waiting for someone to click.
    F.Etat().SetMessager([](const String&, const String&, Boolean) { return false; });
    F.Etat().ChoisirFichier(DepuisQString(Fichier.fileName()));
    F.Preparer();
    F.Etat().Frame().ChoisirChampColonne(u"1", u"LIBELLE");
    F.Etat().Frame().ChoisirChampColonne(u"2", u"CODE");
    // Comes after the two column choices, so that the grid is drawn with them.
    F.AfficherGrille();
    PhotoEcran(AEcrire, "ecran-import-texte", F);
  }
}

}  // namespace qv
