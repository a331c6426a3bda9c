#include "ui/screens/FicheCourrierAssistance.h"

#include <QFileDialog>
#include <QScreen>

#include "admin/ArchiveBaseAssistance.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "messaging/ClientSMTP.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "messaging/ParametresInternet.h"
#include "ui/admin/QVPatience.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"

namespace qv {

namespace {

QLabel* LibelleAssistance(QWidget* AParent, const QString& ATexte, int Y) {
  auto* L = new QLabel(ATexte, AParent);
  L->setGeometry(10, Y, 200, 18);
  return L;
}

template <class T>
T* ChampAssistance(QWidget* AParent, int Y, int ALargeur = 320) {
  auto* E = new T(AParent);
  E->setGeometry(210, Y, ALargeur, 21);
  E->setMaxLength(200);
  return E;
}

String TexteDe(const QLineEdit* E) { return DepuisQString(E->text()); }

}  // namespace

TFicheEnvoiCourrierAssistance::TFicheEnvoiCourrierAssistance(TCourrierAssistance& ACourrier, QWidget* AParent)
    : TFicheModale(AParent), FCourrier(ACourrier) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(550);
  SetClientHeight(440);
  SetCaption(u"Poser une question au service d'assistance");
  QWidget* C = Client();
  LibelleAssistance(C, QStringLiteral("Nom de l'établissement :"), 10);
  EditNomEtablissement = ChampAssistance<TQVbsSkinEdit>(C, 8);
  LabelExpediteur = LibelleAssistance(C, {}, 38);
  LabelExpediteur->setText(QStringLiteral("Nom de l'expéditeur (Réf. client : ") +
                           VersQString(FCourrier.FInformationClient.NumeroClient) + QStringLiteral(") :"));
  EditNomExpediteur = ChampAssistance<TQVbsSkinEdit>(C, 36);
  LibelleAssistance(C, QStringLiteral("Téléphone :"), 66);
  EditTelephone = ChampAssistance<TQVbsSkinMaskEdit>(C, 64, 130);
  EditTelephone->setInputMask(QStringLiteral("99 99 99 99 99 99;_"));
  EditTelephone->setMaxLength(17);
  RBDirect = new TQVSkinRadioButton(C);
  RBDirect->SetCaption(u"Direct");
  RBDirect->move(350, 66);
  RBStandard = new TQVSkinRadioButton(C);
  RBStandard->SetCaption(u"Standard");
  RBStandard->move(430, 66);
  LibelleAssistance(C, QStringLiteral("Nom de votre contact :"), 94);
  EditContact = ChampAssistance<TQVbsSkinEdit>(C, 92);
  LibelleAssistance(C, QStringLiteral("E-Mail du destinataire :"), 122);
  EditEmailDest = ChampAssistance<TQVbsSkinEdit>(C, 120);
  CBAvecBase = new TQVSkinCheckBox(C);
  CBAvecBase->SetCaption(u"Joindre une base de données");
  CBAvecBase->move(10, 152);
  EditNomFichier = ChampAssistance<TQVbsSkinEdit>(C, 150, 230);
  EditNomFichier->setMaxLength(4096);
  BtnParcourir = new TQVbsSkinButton(C);
  BtnParcourir->SetCaption(u"Parcourir...");
  BtnParcourir->setGeometry(450, 149, 80, 23);
  LibelleAssistance(C, QStringLiteral("Description du problème :"), 182);
  MemoDescription = new TQVSkinMemo(C);
  MemoDescription->setGeometry(10, 202, 520, 170);
  MemoDescription->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoDescription->setTabChangesFocus(false);
  auto* Note = new QLabel(QStringLiteral("Les champs marqués d'un astérisque (*) sont obligatoires."), C);
  Note->setGeometry(10, 378, 360, 18);
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->setGeometry(360, 405, 80, 25);
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  BtnValider = new TQVbsSkinButton(C);
  BtnValider->SetCaption(u"Envoyer");
  BtnValider->setGeometry(450, 405, 80, 25);
  BtnValider->OnClick = [this](TQVbsSkinButton*) {
    FCourrier.FDescription.clear();
    for (const QString& L : MemoDescription->toPlainText().split(QLatin1Char('\n'))) FCourrier.FDescription.push_back(DepuisQString(L));
    if (PeutEnvoyer()) FermerAvec(mrOk);
  };

  const auto Copier = [this](TQVbsSkinEdit* E, String& AChamp) {
    QObject::connect(E, &QLineEdit::textChanged, E, [this, E, &AChamp] {
      if (!FEnMontrant) AChamp = TexteDe(E);
    });
  };
  Copier(EditNomEtablissement, FCourrier.FNomEtablissement);
  Copier(EditNomExpediteur, FCourrier.FNomExpediteur);
  Copier(EditContact, FCourrier.FNomContact);
  Copier(EditEmailDest, FCourrier.FEMailContact);
  QObject::connect(EditTelephone, &QLineEdit::editingFinished, EditTelephone, [this] {
    FCourrier.SetTelephone(TexteDe(EditTelephone));
    EditTelephone->setText(VersQString(TCourrierAssistance::FormatageTelephonePourAffichage(FCourrier.FTelephone)));
  });
  QObject::connect(EditNomFichier, &QLineEdit::editingFinished, EditNomFichier, [this] { QuitterNomFichier(); });
  RBDirect->OnClick = [this](QWidget*) { FCourrier.FTelephoneDirect = true; };
  RBStandard->OnClick = [this](QWidget*) { FCourrier.FTelephoneDirect = false; };
  CBAvecBase->OnClick = [this](QWidget*) { FCourrier.FAvecBase = CBAvecBase->Checked(); };
  BtnParcourir->OnClick = [this](TQVbsSkinButton*) {
    const String Depart = FCourrier.FNomBase.empty() ? FCourrier.FEmplacementBaseParDefaut : FCourrier.FNomBase;
    const QString F = QFileDialog::getOpenFileName(this, {}, VersQString(Depart), VersQString(FCourrier.FFiltreRecherche));
    if (F.isEmpty()) return;
    FCourrier.FNomBase = DepuisQString(F);
    EditNomFichier->setText(F);
    ActualiserCaseBase();
  };
}

void TFicheEnvoiCourrierAssistance::ActualiserCaseBase() {
  CBAvecBase->setEnabled(TCourrierAssistance::VerificationExistenceBase(FCourrier.FNomBase));
}

void TFicheEnvoiCourrierAssistance::Montrer() {
  FEnMontrant = true;
  EditEmailDest->setText(VersQString(FCourrier.FEMailContact));
  EditContact->setText(VersQString(FCourrier.FNomContact));
  EditTelephone->setText(VersQString(TCourrierAssistance::FormatageTelephonePourAffichage(FCourrier.FTelephone)));
  RBDirect->CocherSansNotification(FCourrier.FTelephoneDirect);
  RBStandard->CocherSansNotification(!FCourrier.FTelephoneDirect);
  CBAvecBase->CocherSansNotification(FCourrier.FAvecBase);
  EditNomExpediteur->setText(VersQString(FCourrier.FNomExpediteur));
  EditNomEtablissement->setText(VersQString(FCourrier.FNomEtablissement));
  QStringList Lignes;
  for (const String& L : FCourrier.FDescription) Lignes << VersQString(L);
  MemoDescription->setPlainText(Lignes.join(QLatin1Char('\n')));
  EditNomFichier->setText(VersQString(FCourrier.FNomBase));
  ActualiserCaseBase();
  FEnMontrant = false;
}

void TFicheEnvoiCourrierAssistance::QuitterNomFichier() {
  const String Nom = String(Trim(TexteDe(EditNomFichier)));
  if (Nom.empty() || TCourrierAssistance::VerificationExistenceBase(Nom)) {
    FCourrier.FNomBase = Nom;
  } else {
    if (!BtnAnnuler->hasFocus())
      AfficherMessage(true, u"Vérifier le nom et le chemin d'accès de la base.", u"Base de données inexistante !",
                      GBM_Information, 0);
    CBAvecBase->setEnabled(false);
  }
  EditNomFichier->setText(VersQString(FCourrier.FNomBase));
  ActualiserCaseBase();
}

bool TFicheEnvoiCourrierAssistance::PeutEnvoyer() {
  const Integer Code = FCourrier.VerificationConformiteInfos();
  if (Code == 0) return true;
  if (Code == 1) {
    AfficherMessage(true, u"La base de données n'existe pas ou le chemin d'accès n'est pas correct.", u"Envoi impossible !",
                    GBM_Information, 0);
    EditNomFichier->setFocus();
    return false;
  }
  AfficherMessage(true, u"Un des champs obligatoires n'est pas rempli.", u"Envoi impossible !", GBM_Information, 0);
  QWidget* Champs[] = {MemoDescription, EditNomExpediteur, EditTelephone, EditEmailDest};
  Champs[Code - 2]->setFocus();
  return false;
}

String TexteResultatEnvoiAssistance(const TRef<IResultat>& AResultat) {
  if (!AResultat) return {};
  String T = AResultat->GetMessage();
  if (AResultat->NbResultats() > 0) {
    T += u"\n\nDétail :";
    for (const TRef<IResultat>& S : AResultat->GetResultats())
      if (S) T += u"\n" + S->GetMessage();
  }
  return T;
}

void JoindreBaseAssistance(TCourrierAssistance& ACourrier, const std::function<bool(const String&)>& AConfirmer) {
  ACourrier.FNomFichierZip.clear();
  if (!ACourrier.FAvecBase || !TCourrierAssistance::VerificationExistenceBase(ACourrier.FNomBase)) return;
  if (!AConfirmer(Format(Texte(SBaseEnvoyeeNonChiffree), {ExtractFileName(ACourrier.FNomBase)}))) return;
  // The users' settings go only when the sender says so.
  const String Utilisateurs = ExtractFilePath(ACourrier.FNomBase) + String(Trim(ChangeFileExt(ExtractFileName(ACourrier.FNomBase), u""))) +
                              PathDelim + u"UTILISATEURS";
  ACourrier.FAvecUtilisateurs = TDirectory::Exists(Utilisateurs) && AConfirmer(Texte(SJoindreUtilisateursAssistance));
  const TRef<IProgressionFenetre> Attente = CreerProgression(Texte(SCompactageBaseEnCours), 0);
  Attente->Afficher();
  ACourrier.CompresserBase();
  Attente->Terminer();
}

bool GererEnvoiDUneBaseALAssistance() {
  // The settings, tested until they work or the operator gives up their editor.
  TParametresInternet Parametres;
  for (;;) {
    try {
      TClientSmtp(ObtenirParametresSmtpPourEnvoi(), nullptr).Tester();
      break;
    } catch (const EAbort&) {
      return false;
    } catch (const Exception& E) {
      AfficherMessage(true,
                      Format(Texte(SConnexionSmtpAssistanceEchouee), {E.Message()}) + u" \n" +
                          Texte(SCompleterParametresConnexion),
                      u"", GBM_Information, 0);
      const TDemandeParametresSmtp Editeur = DefinirDemandeParametresSmtp(nullptr);
      DefinirDemandeParametresSmtp(Editeur);
      TypeParametresSmtp P = Parametres.LireParametresSmtp();
      if (!Editeur || !Editeur(P)) return false;
      P.Confirmes = true;
      Parametres.EnregistrerParametresSmtp(P);
    }
  }
  TCourrierAssistanceVeltrac Courrier;
  Courrier.Init();
  const std::unique_ptr<TFicheEnvoiCourrierAssistance> Fiche(new TFicheEnvoiCourrierAssistance(Courrier));
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->Montrer();
  if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
  if (Fiche->ShowModal() != mrOk) return false;
  JoindreBaseAssistance(Courrier, [](const String& AQuestion) {
    return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
  });
  TRef<IResultat> R;
  {
    const TRef<IProgressionFenetre> Attente = CreerProgression(u"Envoi de l'email en cours ...", 0);
    Attente->Afficher();
    R = Courrier.EnvoyerMailAssistance();
    Attente->Terminer();
  }
  AfficherMessage(true, TexteResultatEnvoiAssistance(R), u"", GBM_Information, 0);
  return R && !R->EstErreur();
}

}  // namespace qv
