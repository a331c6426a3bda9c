/*
 * Puts the administration screens one after another into a chosen state with fixed sample data and
 * hands a picture of each to the writer. PageEcrans gives each picture a block of its own, so a
 * screen and its data are destroyed before the next ones are built. PhotoEcran takes the picture
 * from inside ShowModal, through the pilot that TFicheModale shares between its screens. A screen
 * must therefore be fully prepared before PhotoEcran is called, because the picture has been taken
 * by the time that call returns.
 */
#include "program/ihm/GalerieEcrans.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "print/qt/RapportExemple.h"
#include "ui/screens/FicheGestionProfilsMessagerie.h"
#include "ui/screens/FicheImpApercu.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/screens/EcnAssistantConstructionBase.h"
#include "ui/screens/EcnAttributionPhoto.h"
#include "ui/screens/EcnImportSconetVLT.h"
#include "ui/screens/EcnMessageConstruireBaseKrT.h"
#include "imports/bases/ImportEnCours.h"
#include "ui/screens/EcnBasesGEP1.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"
#include "ui/widgets/ConversionsQt.h"
#include "core/base/DateHeure.h"
#include "ui/screens/EcnImportAutoKrT.h"
#include "ui/screens/EcnMotDePasse.h"
#include "ui/screens/EcnNettoyage.h"
#include "ui/screens/EcnTransfertHistorique.h"
#include "ui/screens/Fiche_ChoixBasesAnneesPrecedentes.h"
#include "ui/widgets/FicheSkinneeMAJAuto.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"

namespace qv {

// The lambda holds references to this call's parameters, so it must not stay installed once the
// function returns. That is why the pilot that was there before is kept in Ancien and put back
// right after ShowModal.
void PhotoEcran(const TEcrireImage& AEcrire, const char* ANom, TFicheModale& AFiche) {
  AppliquerSkinFiche(AFiche, 1);
  const TFicheModale::TPilote Ancien = TFicheModale::DefinirPilote([&](TFicheModale& F) {
    // Runs the pending layout and paint events first, so that the grab shows the finished screen.
    QApplication::processEvents();
    AEcrire(QString::fromUtf8(ANom), F.grab().toImage());
  });
  AFiche.ShowModal();
  TFicheModale::DefinirPilote(Ancien);
}

void PageEcrans(const TEcrireImage& AEcrire) {
  {
    TFicheMotDePasse F;
    PhotoEcran(AEcrire, "ecran-mot-de-passe", F);
  }
  {
    TFicheImportAutoKrT F(TI_KRT);
    F.Preparer();
    // Goes through the box's own click, after Preparer, so the picture shows the settings in the
    // state the click leaves them.
    F.GBParametreImportAutoKRT->CaseACocher()->Click();
    PhotoEcran(AEcrire, "ecran-import-automatique", F);
  }
  {
    TFicheMessageConstruireBaseKrT F(2);
    PhotoEcran(AEcrire, "ecran-message-construction-krt", F);
  }
  {
    // The files another base exported, in a folder of their own, the boarding absences' missing.
    QTemporaryDir Dossier;
    // Opening for writing is enough to create each file, and the QFile closes it at the end of its
    // turn. The eleven files stay empty: here only their names and presence count. Dossier is
    // declared before the screen, so the folder is removed only after the screen is gone.
    for (const char* N : {"VLT_CONSTANTE.DBF", "VLT_JOURFERIE.DBF", "VLT_LETTRE.DBF", "VLT_SMS.DBF", "VLT_MOTIFABS.DBF",
                          "VLT_ABSENCE.DBF", "VLT_ABSENCE_REPAS.DBF", "VLT_MOTIFRET.DBF", "VLT_RETARD.DBF",
                          "VLT_DISPENSE.DBF", "VLT_SUIVIS.DBF"}) {
      QFile Fichier(Dossier.filePath(QString::fromUtf8(N)));
      Fichier.open(QIODevice::WriteOnly);
    }
    TFicheBasesGEP1 F(cGenreImportAbsencesDBase);
    F.ShellTreeView1->SetRepertoire(Dossier.path());
    // The change handler is called directly with the folder the tree has just received, so the
    // screen reads it without depending on a notification from the tree.
    F.ShellTreeView1Change(DepuisQString(Dossier.path()));
    PhotoEcran(AEcrire, "ecran-bases-gep1", F);
  }
  {
    // Fixed dates, here a school year from 1 September 2026 to 30 June 2027, keep the picture the
    // same whatever day it is made.
    TFicheImportSconet F(u"", EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 30));
    PhotoEcran(AEcrire, "ecran-import-sconet", F);
  }
  {
    TFicheAffichageAttributionPhoto F(0, TypeModeFichePhoto::Attribution);
    PhotoEcran(AEcrire, "ecran-attribution-photos", F);
  }
  {
    TFicheSkinMAJAuto F;
    F.AfficherVersionDisponible(u"Nouvelle mise à jour disponible : Veltrac 2027  0.1.2");
    F.AfficherDateMAJ(u"Une nouvelle mise à jour est disponible depuis le 12/01/2027 sur le site internet de Quorvale.");
    F.DefinirUrlDetail(u"https://exemple.test/nouveautes.html");
    F.CBAlerteMaj->CocherSansNotification(true);
    PhotoEcran(AEcrire, "ecran-mise-a-jour", F);
  }
  {
    // A new window, not the previous one switched over, so no text or address set above can show
    // in this mode.
    TFicheSkinMAJAuto F;
    F.DefinirMode(3);
    F.AfficherVersionDisponible(u"Vous êtes déjà en possession de la dernière version de :  VELTRAC Serveur  0.0.15");
    F.CBAlerteMaj->CocherSansNotification(true);
    PhotoEcran(AEcrire, "ecran-mise-a-jour-a-jour", F);
  }
  {
    TFicheAssistantConstructionBase F;
    F.Choisir(CConstructionAnneePrec);
    F.BtnDetailsDonnees->DeclencherClic();
    PhotoEcran(AEcrire, "ecran-assistant-construction", F);
  }
  {
    // The cleaning options live outside the screen. They are copied before it is built and written
    // back after the picture, so the click on the deletion box does not carry over to later users
    // of these options.
    const TypeOptionsFicheNettoyage Avant = OptionsNettoyage();
    TFicheNettoyage F({u"College", u"2026-2027", EncodeDate(2026, 9, 2)});
    F.Preparer();
    F.CBSuppressionEleve->Click();
    PhotoEcran(AEcrire, "ecran-nettoyage", F);
    OptionsNettoyage() = Avant;
  }
  {
    TypeParametresSmtp P;
    P.NomServeur = u"smtp.exemple.test";
    P.PortIpServeur = 587;
    P.NomExpediteur = u"Secrétariat";
    P.AdresseExpediteur = u"secretariat@exemple.test";
    P.TimeOut = 30000;
    TFicheParametresInternet Modele;
    // The model is filled before the window is built on it, and being declared first it also
    // outlives the window.
    Modele.Charger(P);
    TFicheParametresInternetQt F(Modele);
    PhotoEcran(AEcrire, "ecran-parametres-internet", F);
  }
  {
    TypeProfilMessagerie A, B;
    A.Identifiant = u"{1}";
    A.Nom = u"Rectorat";
    A.Parametres.NomServeur = u"smtp.rectorat.test";
    A.Parametres.PortIpServeur = 465;
    A.Parametres.TLSImplicite = true;
    A.Parametres.TimeOut = 20000;
    B.Identifiant = u"{2}";
    B.Nom = u"Mairie";
    B.Parametres.NomServeur = u"smtp.mairie.test";
    B.Parametres.PortIpServeur = 25;
    B.Parametres.TimeOut = 10000;
    TFicheGestionProfilsMessagerie F({A, B});
    F.Selectionner(1);
    PhotoEcran(AEcrire, "ecran-profils-messagerie", F);
  }
  {
    // Declared before the preview that receives its report, so it is destroyed after it.
    TRapportExemple Rapport;
    TFicheApercuImp F;
    F.AffecterRapport(Rapport.Rapport());
    F.SetTypeCible(CApercuCiblePDF);
    PhotoEcran(AEcrire, "ecran-apercu-impression", F);
  }
  {
    TInfosTransfertHistorique I;
    I.NomBase = u"Collège Jean Moulin 2025-2026";
    I.Etablissement = u"Collège Jean Moulin";
    I.AnneeDebut = 2025;
    I.AnneeFin = 2026;
    I.NombreNiveaux = 4;
    I.NombreNotes = 12480;
    I.AutresAnnees = u"2023 - 2024, 2024 - 2025";
    TFicheTransfertHistorique F;
    F.InitialiserImport(I);
    PhotoEcran(AEcrire, "ecran-transfert-historique", F);
  }
  {
    TypeConfigurationChoix C;
    C.AffichageBAP = true;
    C.LabelChoixFichierOuRepertoire = u"Choix d'une autre base";
    TFicheChoixBasesAnneesPrecedentes F;
    F.Configurer(u"Import des moyennes", u"Valider", {}, C);
    PhotoEcran(AEcrire, "ecran-choix-autre-base", F);
  }
}

}  // namespace qv
