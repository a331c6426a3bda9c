/*
 * Creates the page's widgets by hand, lays them out at fixed pixel positions and ties them to the
 * publication settings. Construction builds the widgets, fills the address list, then loads the
 * values through Actualiser. A typed port goes from SaisirPort to ValiderPort, which checks it and
 * stores it; the check box and the reset have handlers of their own. These three paths end in
 * Actualiser, which rereads the stored values, so the widgets are never the reference. Handlers
 * that change a setting first test FPublication, which may be null, and those touching the ports
 * also refuse while the server runs.
 */
#include "ui/screens/FicheParametresConnexion.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>

#include <QApplication>
#include <QClipboard>
#include <QResizeEvent>

#include "core/base/Format.h"
#include "core/objets/DictionnaireExtensions.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/PanelSaisiePage.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVPanelTitre.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/Saisies.h"

namespace qv {

namespace {

void InformerConnexion(const String& AMessage) { AfficherMessage(true, AMessage, u"", GBM_Information, 0); }

QLabel* LibelleConnexion(QWidget* AParent, const char* ANom, const String& ATexte) {
  auto* L = new QLabel(VersQString(ATexte), AParent);
  L->setObjectName(QString::fromUtf8(ANom));
  return L;
}

// Looks a service name up for one protocol. A null protocol is refused first, because
// getservbyname_r would take it as "any protocol" and could return the port of the wrong one.
std::optional<int> ServiceDeLaBase(const QByteArray& ANom, const char* AProtocole) {
  if (!AProtocole) return std::nullopt;
  servent Entree{};
  servent* Resultat = nullptr;
  char Tampon[4096];
  // The call returns 0 even when the name is unknown, and only the null Resultat tells so; both
  // tests are needed. An entry too large for Tampon counts as not found.
  if (getservbyname_r(ANom.constData(), AProtocole, &Entree, Tampon, sizeof Tampon, &Resultat) != 0 || !Resultat)
    return std::nullopt;
  // s_port holds 16 bits in network byte order inside an int. On a little-endian machine port 80
  // is read as 20480 until ntohs swaps the bytes.
  return static_cast<int>(ntohs(static_cast<uint16_t>(Resultat->s_port)));
}

}  // namespace

// Returns an empty list when the system call fails. An interface with two IPv4 addresses has two
// entries in the system's list and so gives two lines.
QStringList AdressesIPv4Locales() {
  QStringList Adresses;
  ifaddrs* Liste = nullptr;
  if (getifaddrs(&Liste) != 0) return Adresses;
  for (ifaddrs* I = Liste; I; I = I->ifa_next) {
    // ifa_addr is null for an interface without an address, so it is tested before its family is
    // read.
    if (!I->ifa_addr || I->ifa_addr->sa_family != AF_INET || (I->ifa_flags & IFF_LOOPBACK)) continue;
    char Texte[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(I->ifa_addr)->sin_addr, Texte, sizeof Texte))
      Adresses << QString::fromLatin1(Texte);
  }
  // The list belongs to the caller of getifaddrs. The addresses were copied into QStrings, so
  // nothing points into it any more.
  freeifaddrs(Liste);
  return Adresses;
}

// Tries the usual protocol name first, then the name the system itself gives to the protocol's
// number, for a services database that spells it otherwise. ValiderPort calls it for a text that
// is not a number.
std::optional<int> PortDuService(const QString& ANom, bool ATcp) {
  const QByteArray Nom = ANom.toUtf8();
  if (Nom.isEmpty()) return std::nullopt;
  if (const std::optional<int> P = ServiceDeLaBase(Nom, ATcp ? "tcp" : "udp")) return P;
  // The protocol's number (6, 17) names it in the protocols database.
  protoent Entree{};
  protoent* Resultat = nullptr;
  char Tampon[1024];
  if (getprotobynumber_r(ATcp ? IPPROTO_TCP : IPPROTO_UDP, &Entree, Tampon, sizeof Tampon, &Resultat) != 0 || !Resultat)
    return std::nullopt;
  // p_name points into Tampon, which must stay alive until this lookup returns.
  return ServiceDeLaBase(Nom, Resultat->p_name);
}

TFicheParametresConnexion::TFicheParametresConnexion(QWidget* AOwner) : TQVSkinFrame(AOwner) {
  setObjectName(QStringLiteral("TFicheParametresConnexion"));
  FServeur = GetServeur();
  FPublication = Supports<IAdministrationGestionPublication>(
      TSingletonDictionnaireExtensions::GetExtension(IAdministrationGestionPublication::IID));
  // The widget pointers have no value before this call. It comes ahead of the resize,
  // RemplirAdresses and Actualiser, which use them without a test.
  Construire();
  resize(795, 424);
  RemplirAdresses(AdressesIPv4Locales());
  Actualiser();
}

TFicheParametresConnexion::~TFicheParametresConnexion() {
  // An input may still be open over one of the port panels; it is cancelled before the panels are
  // destroyed with the page.
  TerminerSaisieEnCours(true);
  if (!FPublication) return;
  // A destructor is noexcept by default: an exception leaving it would end the program.
  try {
    FPublication->EnregistrerParametresPublication();
  } catch (const Exception&) {
    // Leaving the page never fails; the settings stay as the server holds them.
  }
}

void TFicheParametresConnexion::Construire() {
  PanelTitreConnections = new TQVSkinPanelTitre(this);
  PanelTitreConnections->setObjectName(QStringLiteral("PanelTitreConnections"));
  PanelTitreConnections->SetTypeTitre(TT_Principal);
  PanelTitreConnections->SetCaption(u" " + Texte(STitreParametresConnexion));
  // DisposerPage uses all the page's widgets, most of which do not exist yet here. Set after the
  // title's type and caption, the callback cannot be reached by those two calls; it must not fire
  // before Construire ends.
  PanelTitreConnections->SurHauteurChange = [this](QWidget*, Integer, Integer) { DisposerPage(); };

  PanelHaut = new TQVSkinPanel(this);
  PanelHaut->setObjectName(QStringLiteral("PanelHaut"));
  LabelMessage = LibelleConnexion(PanelHaut, "LabelMessage", Texte(SArretServeurNecessaire));
  QPalette Rouge = LabelMessage->palette();
  Rouge.setColor(QPalette::WindowText, Qt::red);
  LabelMessage->setPalette(Rouge);
  BtnDefaut = new TQVbsSkinButton(PanelHaut);
  BtnDefaut->setObjectName(QStringLiteral("BtnDefaut"));
  BtnDefaut->SetCaption(u"Réinitialiser les paramètres");
  BtnDefaut->resize(200, 25);
  BtnDefaut->OnClick = [this](TQVbsSkinButton*) { Reinitialiser(); };
  PanelHaut->OnPreResize = [this](QWidget*) { Disposer(); };

  // Makes one port panel. The tag is what later tells ValiderPort which protocol the typed text is
  // for, so both panels can share SaisirPort.
  const auto PanelPort = [this](QWidget* AParent, const char* ANom, int ATag) {
    auto* P = new TQVPanelSaisiePage(AParent);
    P->setObjectName(QString::fromUtf8(ANom));
    P->Tag = ATag;
    P->OnClick = [this](TQVPanelSaisiePage* A) { SaisirPort(A); };
    // A press while an input runs cancels that input.
    P->OnMouseDown = [](TQVPanelSaisiePage*) {
      if (SaisieEnCours()) TerminerSaisieEnCours(true);
    };
    return P;
  };
  GroupBoxPortUDP = new TQVSkinGroupBox(this);
  GroupBoxPortUDP->setObjectName(QStringLiteral("GroupBoxPortUDP"));
  LabelPortDEcouteUDP = LibelleConnexion(GroupBoxPortUDP, "LabelPortDEcouteUDP", u"Port d'écoute UDP du serveur :");
  PanelSaisiePortDEcouteUDP = PanelPort(GroupBoxPortUDP, "PanelSaisiePortDEcouteUDP", 0);
  LabelCommentaireUDP = LibelleConnexion(GroupBoxPortUDP, "LabelCommentaireUDP",
                                         u"A saisir dans le client pour une recherche automatique des serveurs accessibles.");

  GroupBoxPortTCP = new TQVSkinGroupBox(this);
  GroupBoxPortTCP->setObjectName(QStringLiteral("GroupBoxPortTCP"));
  LabelPortDEcouteTCP = LibelleConnexion(GroupBoxPortTCP, "LabelPortDEcouteTCP", u"Port d'écoute TCP du serveur :");
  PanelSaisiePortDEcouteTCP = PanelPort(GroupBoxPortTCP, "PanelSaisiePortDEcouteTCP", 1);
  LabelCommentaireTCP = LibelleConnexion(GroupBoxPortTCP, "LabelCommentaireTCP",
                                         u"A saisir dans le client pour une connexion directe au serveur (réseau EOLE ou "
                                         u"connexion à l'extérieur de l'établissement).");
  LabelCommentaireTCP->setWordWrap(true);
  LabelAdresseIP = LibelleConnexion(GroupBoxPortTCP, "LabelAdresseIP", Texte(SAdresseIP));
  ListAdressesIp = new TQVbsSkinListBox(GroupBoxPortTCP);
  ListAdressesIp->setObjectName(QStringLiteral("ListAdressesIp"));
  QPalette Bleu = ListAdressesIp->palette();
  Bleu.setColor(QPalette::Text, Qt::blue);
  ListAdressesIp->setPalette(Bleu);
  // The signal gives an item while CopierAdresse takes a row, hence the conversion.
  QObject::connect(ListAdressesIp, &QListWidget::itemClicked, this,
                   [this](QListWidgetItem* AItem) { CopierAdresse(ListAdressesIp->row(AItem)); });
  LabelPortTCP = LibelleConnexion(GroupBoxPortTCP, "LabelPortTCP", u"Port TCP :");
  LabelValeurPortTCP = LibelleConnexion(GroupBoxPortTCP, "LabelValeurPortTCP", u"");

  GroupBoxOptions = new TQVSkinGroupBox(this);
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(QStringLiteral("Options"));
  CBChargerBase = new TQVSkinCheckBox(GroupBoxOptions);
  CBChargerBase->setObjectName(QStringLiteral("CBChargerBase"));
  CBChargerBase->SetCaption(u"Charger automatiquement la dernière base lue");
  CBChargerBase->OnClick = [this](QWidget*) { CocherChargerBase(); };
}

void TFicheParametresConnexion::resizeEvent(QResizeEvent* AEvent) {
  TQVSkinFrame::resizeEvent(AEvent);
  DisposerPage();
}

// Stacks the blocks from top to bottom, Y being the top of the next one. With a title of height H,
// the top panel is at H, the UDP box at H + 40, the TCP box at H + 124 and the options at H + 282.
// A change to one box's height must be repeated in the step added to Y after it.
void TFicheParametresConnexion::DisposerPage() {
  const int L = width();
  PanelTitreConnections->setGeometry(0, 0, L, PanelTitreConnections->height());
  int Y = PanelTitreConnections->geometry().bottom() + 1;
  PanelHaut->setGeometry(0, Y, L, 36);
  // Called directly because setGeometry with an unchanged size causes no resize, and the panel's
  // children would then not be placed.
  Disposer();
  Y += 36 + 4;
  // The boxes keep 10 pixels on each side up to 640 wide: a page of 795 gives 640, one of 500
  // gives 480.
  const int Largeur = std::min(L - 20, 640);
  GroupBoxPortUDP->setGeometry(10, Y, Largeur, 76);
  LabelPortDEcouteUDP->setGeometry(12, 24, 200, 18);
  PanelSaisiePortDEcouteUDP->setGeometry(215, 22, 90, 21);
  LabelCommentaireUDP->setGeometry(12, 50, Largeur - 24, 18);
  Y += 76 + 8;
  GroupBoxPortTCP->setGeometry(10, Y, Largeur, 150);
  LabelPortDEcouteTCP->setGeometry(12, 24, 200, 18);
  PanelSaisiePortDEcouteTCP->setGeometry(215, 22, 90, 21);
  LabelCommentaireTCP->setGeometry(12, 48, Largeur - 24, 34);
  LabelAdresseIP->setGeometry(12, 88, LabelAdresseIP->sizeHint().width(), 18);
  ListAdressesIp->setGeometry(LabelAdresseIP->geometry().right() + 1 + 4, 86, 140, 56);
  LabelPortTCP->setGeometry(ListAdressesIp->geometry().right() + 20, 88, 70, 18);
  LabelValeurPortTCP->setGeometry(LabelPortTCP->geometry().right() + 4, 88, 120, 18);
  Y += 150 + 8;
  GroupBoxOptions->setGeometry(10, Y, Largeur, 50);
  CBChargerBase->move(12, 22);
}

void TFicheParametresConnexion::Disposer() {
  // The reset button keeps its size at the panel's right edge, 10 pixels from its top.
  BtnDefaut->move(PanelHaut->width() - BtnDefaut->width(), 10);
  // Uses the button's position, so the button is moved first. In a panel of 795 the button starts
  // at 595 and the message is 575 wide, ending 10 pixels before it. Under 220 the width would be
  // negative, hence the floor at 0.
  LabelMessage->setGeometry(10, 12, std::max(0, BtnDefaut->x() - 20), 18);
}

// Replaces the list, so it can be called again. No address and one address both take the singular
// label. The label is resized after its text changes and the list is then moved to follow its new
// right edge.
void TFicheParametresConnexion::RemplirAdresses(const QStringList& AAdresses) {
  LabelAdresseIP->setText(VersQString(Texte(AAdresses.size() < 2 ? SAdresseIP : SAdressesIP)));
  LabelAdresseIP->resize(LabelAdresseIP->sizeHint().width(), LabelAdresseIP->height());
  ListAdressesIp->move(LabelAdresseIP->geometry().right() + 1 + 4, ListAdressesIp->y());
  ListAdressesIp->clear();
  ListAdressesIp->addItems(AAdresses);
}

// Without a server object the server counts as stopped, and the ports can be edited.
bool TFicheParametresConnexion::ServeurActif() { return FServeur && FServeur->EstActif(); }

// Reloads the page from FPublication and locks the port panels and the reset button while the
// server runs, showing the red message instead. Without FPublication it hides the four blocks and
// stops before any read.
void TFicheParametresConnexion::Actualiser() {
  const bool Publication = bool(FPublication);
  for (QWidget* W : std::initializer_list<QWidget*>{PanelHaut, GroupBoxPortUDP, GroupBoxPortTCP, GroupBoxOptions})
    W->setVisible(Publication);
  if (!Publication) return;
  // isHidden tells whether the box itself was hidden; isVisible would be false as long as the page
  // is not on screen, as during construction. The box is set without notification because its
  // OnClick would write the value back and call Actualiser again.
  if (!GroupBoxOptions->isHidden()) CBChargerBase->CocherSansNotification(FPublication->GetRechargerDerniereBase());
  PanelSaisiePortDEcouteUDP->SetCaption(VersQString(FPublication->GetPortUdpServeur()));
  PanelSaisiePortDEcouteTCP->SetCaption(VersQString(FPublication->GetPortTcpServeur()));
  LabelValeurPortTCP->setText(VersQString(FPublication->GetPortTcpServeur()));
  const bool Actif = ServeurActif();
  PanelSaisiePortDEcouteUDP->setEnabled(!Actif);
  PanelSaisiePortDEcouteTCP->setEnabled(!Actif);
  BtnDefaut->setEnabled(!Actif);
  LabelMessage->setVisible(Actif);
}

// Opens the input over the panel and passes on the text only when it is confirmed; otherwise the
// stored port is untouched.
void TFicheParametresConnexion::SaisirPort(TQVPanelSaisiePage* APanel) {
  if (!FPublication || ServeurActif()) return;
  QString Texte = APanel->Caption();
  TypeToucheDeValidation Touche = tvAucune;
  if (!SaisirTexteSurFacade(APanel, 30, true, Texte, Touche)) return;
  ValiderPort(APanel->Tag, Texte);
}

// Takes a number or a service name. For TCP, "50000" is stored silently, "8080" is stored after a
// warning, and "70000" is refused. A name is judged by the port it resolves to, and an unknown one
// is reported but still stored as typed. The server's state is tested again here because it may
// have started while the input was open.
void TFicheParametresConnexion::ValiderPort(int ATag, const QString& ATexte) {
  if (!FPublication || (ATag != 0 && ATag != 1) || ServeurActif()) return;
  QString Texte = ATexte;
  // Blanks are removed inside the text too, so "50 000" reads as 50000.
  Texte.remove(QLatin1Char(' '));
  bool Nombre = false;
  // Read on 64 bits so that a number such as 5000000000 still reaches the range test. A text that
  // is not a number, or overflows even that, is then looked up as a service name.
  qlonglong Port = Texte.toLongLong(&Nombre);
  bool Accepte = true;
  if (!Nombre) {
    if (const std::optional<int> P = PortDuService(Texte, ATag == 1)) {
      Port = *P;
      Nombre = true;
    } else {
      // The local Texte hides the function of the same name, hence the qv:: prefix.
      InformerConnexion(Format(qv::Texte(SServiceIntrouvable), {DepuisQString(Texte)}));
    }
  }
  if (Nombre) {
    // Ports from 49152 to 65535 need no message, so this branch is empty on purpose of the test
    // order: the next one warns, the last one refuses.
    if (Port >= 49152 && Port <= 65535) {
    } else if (Port >= 1 && Port <= 49151) {
      InformerConnexion(Format(qv::Texte(SPortReserve), {static_cast<Integer>(Port)}));
    } else {
      // Clamped before the cast so that a huge number does not wrap round in the message:
      // 5000000000 shows as 2147483647.
      const auto Affiche = static_cast<Integer>(std::clamp<qlonglong>(Port, INT32_MIN, INT32_MAX));
      InformerConnexion(Format(qv::Texte(SPortInvalide), {Affiche}));
      Accepte = false;
    }
  }
  if (Accepte) {
    // The text is stored, not Port: a service name stays a name and is not frozen to the number it
    // has today.
    const String Valeur = DepuisQString(Texte);
    if (ATag == 0) {
      FPublication->SetPortUdpServeur(Valeur);
      PanelSaisiePortDEcouteUDP->SetCaption(Texte);
    } else {
      FPublication->SetPortTcpServeur(Valeur);
      PanelSaisiePortDEcouteTCP->SetCaption(Texte);
    }
  }
  Actualiser();
}

// When the write fails, the message is shown and Actualiser puts the box back to the stored value.
void TFicheParametresConnexion::CocherChargerBase() {
  if (!FPublication) return;
  try {
    FPublication->SetRechargerDerniereBase(CBChargerBase->Checked());
  } catch (const Exception& E) {
    InformerConnexion(E.Message());
  }
  Actualiser();
}

void TFicheParametresConnexion::Reinitialiser() {
  if (!FPublication || ServeurActif()) return;
  try {
    FPublication->InitialiserParametres();
  } catch (const Exception&) {
    // The reset's errors are ignored: the values shown are the server's.
  }
  Actualiser();
}

// A row out of range is ignored; row() gives -1 for an item that is not in the list.
void TFicheParametresConnexion::CopierAdresse(int ARang) {
  if (ARang < 0 || ARang >= ListAdressesIp->count()) return;
  if (QClipboard* P = QApplication::clipboard()) P->setText(ListAdressesIp->item(ARang)->text());
}

}  // namespace qv
