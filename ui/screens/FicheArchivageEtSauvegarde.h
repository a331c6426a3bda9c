// The backup and archive settings page of the main window: how often the loaded base is backed
// up and where, at what time it is archived each day, how many archives are kept, where, and
// with which attachments; the problems the two tasks met; the list of backups and archives.
// The page holds no copy of the settings: every handler reads them again through the backup and
// archive administration of the dictionary of extensions and writes its change at once (a
// refused change is shown with its message). Without a loaded base only the explanation shows;
// without the administration the page shows nothing and changes nothing.
#pragma once

#include <QLabel>

#include <functional>

#include "admin/I_AdminGestionArchivageSauvegarde.h"
#include "core/base/DateHeure.h"
#include "ui/screens/PagesServeurPrincipal.h"
#include "ui/widgets/QVFrame.h"

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinComboBox;
class TQVFlatBoutonImage;
class TQVPanelSaisiePage;
class TQVSkinCheckBox;
class TQVSkinGroupBox;
class TQVSkinPanelTitre;

QV_RESOURCESTRING(STitreParametresSauvegarde, u"Paramètres de sauvegarde")
QV_RESOURCESTRING(SSauvegardeAutomatique, u"Sauvegarde automatique")
QV_RESOURCESTRING(SArchivageDeLaBase, u"Archivage de la base")
QV_RESOURCESTRING(SUneSauvegarde, u"(soit 1 sauvegarde)")
QV_RESOURCESTRING(SNSauvegardes, u"(soit %d sauvegardes)")
QV_RESOURCESTRING(SRepertoireDestination, u"Répertoire de destination :")
QV_RESOURCESTRING(SRepertoireNonAccessible, u"Répertoire de destination non accessible")
QV_RESOURCESTRING(SProblemeSauvegarde, u"Un problème a été détecté à la sauvegarde de la base. Veuillez vérifier la validité "
                                       u"du répertoire de sauvegarde.")
QV_RESOURCESTRING(SProblemeArchivage, u"Un problème a été détecté à l'archivage de la base. Veuillez vérifier la validité du "
                                      u"répertoire d'archivage.")
QV_RESOURCESTRING(SPasDeBaseSauvegarde, u"L'accès aux paramètres de sauvegarde et d'archivage n'est possible que si une base "
                                        u"est chargée.")
QV_RESOURCESTRING(SParametresAvecLaBase, u"En effet, ces paramètres sont enregistrés avec ceux de la base.")
QV_RESOURCESTRING(SValeurInvalideEntre, u"Valeur invalide : vous devez saisir une valeur comprise entre")
QV_RESOURCESTRING(SEt, u"et")
QV_RESOURCESTRING(SRechercherUnDossier, u"Rechercher un dossier")
QV_RESOURCESTRING(SRepertoireReseauEnService, u"Un service Windows a été créé pour ce planning. Les répertoires de sauvegarde et "
                                              u"d'archivage ne peuvent donc pas être sur un lecteur réseau.")

class TFicheArchivageEtSauvegarde : public TQVSkinFrame, public IPageServeur {
 public:
  explicit TFicheArchivageEtSauvegarde(QWidget* AOwner);
  ~TFicheArchivageEtSauvegarde() override;

  // Shows the stored settings.
  void Actualiser() override;

  // What the page reads of its surroundings, each set at creation from the program and
  // replaceable (then refreshed by the caller): the administration, whether the current base
  // is loaded, the developer option that freezes the settings, the service mode, whether a
  // folder lies on a network mount, the folder chooser (from a starting folder; false when
  // cancelled), the clock, the restore screen.
  void SetAdministration(TRef<IAdminGestionArchivageSauvegarde> AAdmin) { FAdmin = std::move(AAdmin); }
  std::function<bool()> BaseChargee, ParametresImposes, EnModeService;
  std::function<bool(const String& ADossier)> SurLecteurReseau;
  std::function<bool(QString& ADossier)> ChoisirDossier;
  std::function<TDateTime()> Maintenant;
  std::function<void()> AfficherRestauration;

  // The frequency list's item of an interval between backups, in hours, and the backups a day
  // an item writes.
  static int ItemDeIntervalle(Cardinal AHeures);
  static Integer SauvegardesParJour(int AItem);
  // The next archive for that time of day: today at that time, or a day later when past.
  static TDateTime ProchainArchivage(TDateTime AHeure, TDateTime AMaintenant);

  // The handlers, after their inputs.
  void ChoisirFrequence(int AItem);
  void ValiderHeureArchivage(TDateTime AHeure, const QString& ATexte);
  void ValiderNombreArchives(const QString& ATexte);
  void CocherContenu(TQVSkinCheckBox* ACase);
  // ATag 1 the backup folder, 2 the archive folder.
  void Parcourir(int ATag);
  void ReinitialiserSauvegarde();
  void ReinitialiserArchivage();
  void ReinitialiserParametres();

  TQVSkinPanelTitre* PanelTitre;
  TQVSkinGroupBox *PanelSauvegarde, *PanelArchivage;
  QLabel *LabelFrequenceSauvegarde, *LabelFreq, *LabelRepertoireDestinationSauv, *LabelHeureArchivage,
      *LabelNbArchivesConservees, *LabelArchiver, *LabelRepertoireDestinationArch, *LabelMessageProblemeSauvegarde,
      *LabelMessageProblemeArchivage, *LabelPasDeBase;
  QWidget* PanelAvertissement;
  TQVbsSkinComboBox* ComboBoxFrequenceSauvegardes;
  TQVPanelSaisiePage *KrTPanelCheminRepertoireSauv, *KrTPanelCheminRepertoireArch, *PanelHoraireArchivage,
      *PanelNbArchivesConservees;
  TQVFlatBoutonImage *BtnParcourir, *BtnParcourirBis;
  TQVbsSkinButton *FBoutonReinitSauvegarde, *FBoutonReinitaliserArchive, *BtnRestaurerBase, *BtnDefaut;
  TQVSkinCheckBox *CBPhotos, *CBLettresType, *CBDocumentsJoints;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Construire();
  void Disposer();
  // The stored settings, false without them (no administration, no base, a refusal).
  bool LireInfos(TInfosSauvegardeArchivage& AInfos);
  // Writes one kind's settings; a refusal shown with its message. True when written.
  bool Ecrire(const std::function<void(IAdminGestionArchivageSauvegarde&)>& AEcriture);
  void MontrerDossier(const String& ADossier, QLabel* ALabel, QWidget* ABoutonReinit);
  void SaisirHeure();
  void SaisirNombre();
  TRef<IAdminGestionArchivageSauvegarde> FAdmin;
};

}  // namespace qv
