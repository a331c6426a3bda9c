#include "ui/screens/FicheGenerationFichiersHebergement.h"

#include "admin/ConstructeurArchiveBaseVlt.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "program/CommandeAdministration.h"
#include "admin/served/OptionsApplication.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"

namespace qv {

namespace {

// The published base; none when no base is published.
TNetBase* BasePublieeHebergement() {
  try {
    return GetListeBases().GetNetBasePubliee();
  } catch (const Exception&) {
    return nullptr;
  }
}

const char16_t* const CExtensionsHebergement[5] = {u".HVLT", u".HPhotos", u".HCourriers", u".HDocJoints",
                                                   u".HDocJointEtablissement"};

}  // namespace

String TFrameMessageStatsHebergement::MessageStatistiques(const std::vector<TypeLigneMessage>& ALignes) {
  String T;
  for (const TypeLigneMessage& L : ALignes) {
    if (L.FNombreElements <= 0) continue;
    const String Ext = ExtractFileExt(L.FNomFichier);
    const char16_t* Modele = Ext == u".HPhotos"                 ? u"%d photos générées (fichier %s)"
                             : Ext == u".HCourriers"             ? u"%d courriers archivés générés (fichier %s)"
                             : Ext == u".HDocJoints"             ? u"%d documents joints générés (fichier %s)"
                             : Ext == u".HDocJointEtablissement" ? u"%d documents joints établissement générés (fichier %s)"
                                                                 : u"%d éléments inconnus (fichier %s)";
    T += u"- " + Format(Modele, {L.FNombreElements, L.FNomFichier}) + u"\r\n";
  }
  size_t D = 0, F = T.size();
  while (D < F && (T[D] == u' ' || T[D] == u'\r' || T[D] == u'\n')) ++D;
  while (F > D && (T[F - 1] == u' ' || T[F - 1] == u'\r' || T[F - 1] == u'\n')) --F;
  return T.substr(D, F - D);
}

TFicheGenerationFichiersHebergement::TFicheGenerationFichiersHebergement(const String& ANomBase, Cardinal AIdentificateurBase,
                                                                         QWidget* AParent)
    : TFicheModale(AParent), FNomBase(ANomBase), FDossiers(DossiersArchivageBase(AIdentificateurBase)),
      FIdentificateurBase(AIdentificateurBase) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(491);
  SetClientHeight(142);
  SetCaption(u"Générer les fichiers pour l'hébergement");
  QWidget* C = Client();
  FPanelNumeroHebergement = new TQVSkinPanel(C);
  FPanelNumeroHebergement->setGeometry(8, 8, 475, 25);
  FLabelNumeroHebergement = new QLabel(QStringLiteral("Veuillez spécifier votre n° d'hébergement :"), FPanelNumeroHebergement);
  FLabelNumeroHebergement->setGeometry(0, 3, 250, 18);
  FEditNumeroHebergement = new TQVbsSkinEdit(FPanelNumeroHebergement);
  FEditNumeroHebergement->setGeometry(255, 2, 220, 21);
  FLabelExplications = new QLabel(
      QStringLiteral("Ce dernier vous a été communiqué par lettre recommandée, il est aussi accessible dans la rubrique "
                     "\"Mon compte\" de la console de supervision de l'hébergement."),
      C);
  FLabelExplications->setWordWrap(true);
  FLabelExplications->setGeometry(8, 40, 475, 50);
  FBoutonAnnuler = new TQVbsSkinButton(C);
  FBoutonAnnuler->SetCaption(u"Annuler");
  FBoutonAnnuler->setGeometry(491 - 2 * 88, 108, 80, 25);
  FBoutonAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  FBoutonValider = new TQVbsSkinButton(C);
  FBoutonValider->SetCaption(u"Valider");
  FBoutonValider->setGeometry(491 - 88, 108, 80, 25);
  FBoutonValider->OnClick = [this](TQVbsSkinButton*) { FermerAvec(Generer()); };
  FNomCourt = ChangeFileExt(ExtractFileName(FNomBase), u"");
  for (int I = 0; I < 5; ++I) FFichiers[I] = FNomCourt + CExtensionsHebergement[I];
  ChoisirDestination = [this](String& ADossier) {
    QString D = VersQString(ADossier);
    if (!TQVDialogueFichiers::ChoisirRepertoire(D, QStringLiteral("Choisir l'emplacement du répertoire de destination"),
                                                QStringLiteral("Valider"), this, false))
      return false;
    ADossier = DepuisQString(D);
    return true;
  };
  Confirmer = [](const String& AQuestion) {
    return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
  };
}

Integer TFicheGenerationFichiersHebergement::Generer() {
  // 1-3. The proposed folder, made for the choice and removed again when this run made it.
  const String Propose = IncludeTrailingPathDelimiter(ExtractFilePath(FNomBase)) + Format(Texte(SDossierHebergement), {FNomCourt});
  const bool Cree = !TDirectory::Exists(Propose) && TDirectory::CreateDirectory(Propose);
  String Destination = Propose;
  const bool Choisi = ChoisirDestination && ChoisirDestination(Destination) && !Trim(Destination).empty();
  if (Cree && (!Choisi || IncludeTrailingPathDelimiter(Destination) != IncludeTrailingPathDelimiter(Propose)))
    TDirectory::Delete(Propose, false);
  if (!Choisi) return mrOk;
  Int64 Lu = 0;
  const Cardinal Numero =
      EssayerEntierDecimal(Trim(DepuisQString(FEditNumeroHebergement->text())), Lu, 0, 0xFFFFFFFFll) ? Cardinal(Lu) : 0;
  // 5-8.
  const TRef<IProgressionFenetre> Attente = CreerProgression(u"", 0);
  hide();
  try {
    // The archives' names follow the builder: the base's short name and each kind's extension.
    const TBilanFichiersHebergement Bilan = GenererFichiersHebergementDans(
        Destination, FNomBase, FIdentificateurBase, Numero, FDossiers,
        [&] { return Confirmer && Confirmer(Format(u"Des fichiers générés pour la base %s existent déjà. Voulez-vous les remplacer ?", {FNomCourt})); },
        [&](const String& ANom) { Attente->SetMessage(Format(u"Génération du fichier %s", {ANom})); });
    Attente->Terminer();
    if (Bilan.Abandonne) return mrCancel;
    for (int I = 0; I < 5; ++I) FNombres[I] = Bilan.NombreFichiers[I];
    return mrOk;
  } catch (const Exception& E) {
    Attente->Terminer();
    AfficherMessage(true, E.Message(), u"", GBM_Information, 0);
    return mrCancel;
  }
}

std::vector<TypeLigneMessage> TFicheGenerationFichiersHebergement::LignesStatistiques() const {
  return {{FFichiers[2], FNombres[2]}, {FFichiers[3], FNombres[3]}, {FFichiers[4], FNombres[4]}, {FFichiers[1], FNombres[1]}};
}

Integer AfficherGenerationFichiersHebergement() {
  TNetBase* B = BasePublieeHebergement();
  const String Nom = B ? B->GetNomFichier() : String();
  const std::unique_ptr<TFicheGenerationFichiersHebergement> Fiche(
      new TFicheGenerationFichiersHebergement(Nom, B ? IdentificateurBaseDeRang(0) : 0));
  AppliquerSkinFiche(*Fiche, 1);
  if (Fiche->ShowModal() == mrOk && OptionsApplicationCourantes.debug)
    AfficherMessage(true, TFrameMessageStatsHebergement::MessageStatistiques(Fiche->LignesStatistiques()),
                    u"La génération des fichiers est terminée", GBM_Information, 0);
  return 1;
}

}  // namespace qv
