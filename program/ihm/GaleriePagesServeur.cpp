/*
 * Photographs three settings pages of the main window without a running server. In one block per
 * page, PagePagesServeur declares a local object implementing the interface the page reads, then
 * the page, and attaches the one to the other. The page takes its content from that object, and
 * PhotoPage skins it, shows it and hands the image to the caller's function under a fixed name.
 * The local objects live on the stack, so a page lets go of its object before the block ends.
 */
#include "program/ihm/GaleriePagesServeur.h"

#include <QApplication>

#include "core/base/DateHeure.h"
#include "core/objets/ObjetInterfacable.h"
#include "ui/screens/FicheArchivageEtSauvegarde.h"
#include "ui/screens/FicheParametresConnexion.h"
#include "ui/screens/FrameUtilisateursConnectesServeur.h"
#include "ui/widgets/CreationFiches.h"

namespace qv {

namespace {

// Handling one event can post others, such as the layout and repaint requests that follow a show,
// so the queue is worked through several times. The count is fixed: nothing checks that the queue
// ended up empty.
void LaisserPages() {
  for (int K = 0; K < 5; ++K) QApplication::processEvents();
}

// The page shown in a window of the main window's client size, photographed.
void PhotoPage(const TEcrireImage& AEcrire, const char* ANom, QWidget& APage) {
  // The page's class must also implement IControleAffichage: a reference cast throws std::bad_cast
  // when it does not, where a pointer cast would give null.
  AppliquerSkinFiche(*dynamic_cast<IControleAffichage*>(&APage), 1);
  APage.resize(794, 542);
  APage.show();
  LaisserPages();
  AEcrire(QString::fromUtf8(ANom), APage.grab().toImage());
  APage.hide();
}

class TActionGalerie : public TObjetInterfacable, public virtual IActionAffichageUtilisateurConnecte {
  QV_INTERFACES(TObjetInterfacable, IActionAffichageUtilisateurConnecte)
 public:
  TActionGalerie() : TObjetInterfacable(false) {}
  void Remplir(TAffichageListeUtilisateurConnecte& ATable) override {
    // Cleared first, so that a second filling replaces the rows instead of doubling them.
    ATable.Vider();
    const TDateTime Maintenant = Now();
    // Returns the row without adding it to the table, which leaves the caller free to complete it
    // first, as is done for the second one.
    const auto Ajouter = [&](Cardinal AIdent, Cardinal AParent, TypeGenreProcess AGenre, const char16_t* APoste,
                             const char16_t* AIdentite, Byte AMode, double AHeures, TypeStatutConnection AStatut) {
      TypeAffUtilisateurConnecte U{};
      U.IdentConnexion = AIdent;
      U.IdentConnexionParent = AParent;
      U.Protocole = TCP;
      U.GenreClient = AGenre;
      U.Poste = APoste;
      U.StrIdentite = AIdentite;
      U.StrBase = u"College Jean Moulin";
      U.GenreBaseDemandee = GBD_BasePubliee;
      U.GenreUtilisateur = AMode;
      U.Statut = AStatut;
      // TDateTime counts in days, hence the division: 27.5 hours give about 1.146 days and 0.1
      // hour gives six minutes. The rows share one reading of the clock, so the gaps between them
      // are exact.
      U.HeureConnexion = Maintenant - AHeures / 24;
      return U;
    };
    // A row that names itself as parent stands on its own. Rows 4 and 5 name 3, the relay, which
    // makes them its clients.
    ATable.AjouterUtilisateur(Ajouter(1, 1, GP_Client, u"SECRETARIAT : 50211", u"Mme Durand", 0, 27.5, AutoriseModif));
    TypeAffUtilisateurConnecte Chargement = Ajouter(2, 2, GP_Client, u"SALLE-PROFS : 50230", u"M. Martin", 1, 0.1, AutoriseModif);
    // 4200 received out of 10000 is a transfer at 42 %.
    Chargement.TailleRecu = 4200;
    Chargement.TailleTotale = 10000;
    ATable.AjouterUtilisateur(Chargement);
    ATable.AjouterUtilisateur(Ajouter(3, 3, GP_Relais, u"RELAIS-ANNEXE : 50300", u"", 0, 5, AutoriseModif));
    ATable.AjouterUtilisateur(Ajouter(4, 3, GP_Client, u"ANNEXE-1", u"Mme Petit", 2, 1.25, AutoriseConsult));
    ATable.AjouterUtilisateur(Ajouter(5, 3, GP_Client, u"ANNEXE-2", u"M. Moreau", 1, 0.5, AutoriseModif));
    // Built without Ajouter: the connection number, the parent and the connection time are not
    // set, so they keep what the empty initialiser gives them.
    TypeAffUtilisateurConnecte Presence{};
    Presence.Protocole = UDP;
    Presence.GenreClient = GP_Client;
    Presence.Poste = u"CDI : 55001";
    Presence.StrIdentite = u"-";
    Presence.StrBase = u"-";
    ATable.AjouterUtilisateur(Presence);
  }
  void DeconnecterClient(Cardinal, TypeModeDeconnexionApplicatif) override {}
  void SetSurChangement(std::function<void()>) override {}
  Cardinal GetIdentConnexionCourante() override { return 0; }
};

// The constructor fills Infos and GetInfos returns a copy, while the setters and the launches do
// nothing. What the page does through this interface therefore cannot change the settings between
// its two photographs.
class TAdminGalerie : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
  QV_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  TAdminGalerie() : TObjetInterfacable(false) {
    Infos.Sauvegarde = {true, 4, u"/srv/quorvale/Sauvegardes_College"};
    // The values go to the members by position, so their order must follow the struct's
    // declaration. EncodeTime(20, 30, 0, 0) is 20:30.
    Infos.Archivage = {true, EncodeTime(20, 30, 0, 0), 15, true, false, true, u"/srv/quorvale/Archives_College"};
    Infos.ProblemeSauvegarde = true;
  }
  TInfosSauvegardeArchivage Infos;
  TInfosSauvegardeArchivage GetInfos() override { return Infos; }
  std::vector<TInfosArchiveSauvegarde> GetListeArchivesEtSauvegardes() override { return {}; }
  bool SetInfosSauvegarde(const TInfosSauvegarde&) override { return false; }
  bool SetInfosArchivage(const TInfosArchivage&) override { return false; }
  String VerifierRepertoireSauvegarde() override { return {}; }
  String VerifierRepertoireArchivage() override { return {}; }
  void Reinitialiser(bool) override {}
  void LancerSauvegardeManuelle() override {}
  bool LancerArchivageManuel() override { return false; }
  String LancerArchivageSpecial() override { return {}; }
  Cardinal GetIntervalleSauvegarde() override { return 6; }
  String GetRepertoireSauvegardeParDefaut() override { return {}; }
  String GetRepertoireArchivageParDefaut() override { return {}; }
  void ReinitialiserSauvegarde() override {}
  void ReinitialiserArchivage(bool) override {}
  void ModifierSauvegarde(const TInfosSauvegarde&) override {}
  void ModifierArchivage(const TInfosArchivage&) override {}
};

class TPublicationGalerie : public TObjetInterfacable, public virtual IAdministrationGestionPublication {
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionPublication)
 public:
  TPublicationGalerie() : TObjetInterfacable(false) {}
  void ArreterMiseEnService(TRef<IConfirmationArret>) override {}
  void MettreEnService() override {}
  void EnregistrerParametresPublication() override {}
  void InitialiserParametres() override {}
  void SetConfirmationArret(TRef<IConfirmationArret>) override {}
  void DeconnecterClient(Integer) override {}
  bool GetActiverUdp() override { return true; }
  void SetActiverUdp(bool) override {}
  String GetPortUdpServeur() override { return u"55000"; }
  void SetPortUdpServeur(const String&) override {}
  String GetPortTcpServeur() override { return u"49300"; }
  void SetPortTcpServeur(const String&) override {}
  bool GetRechargerDerniereBase() override { return true; }
  void SetRechargerDerniereBase(bool) override {}
};

}  // namespace

void PagePagesServeur(const TEcrireImage& AEcrire) {
  {
    TActionGalerie Action;
    TFrameUtilisateursConnectesServeur Page(nullptr);
    Page.FrameListe()->SetActionAffichage(TRef<IActionAffichageUtilisateurConnecte>(&Action));
    PhotoPage(AEcrire, "page-utilisateurs-connectes", Page);
    // Detached while Action still exists, so that the page's destructor has no stack object left
    // to release.
    Page.FrameListe()->SetActionAffichage({});
  }
  {
    TAdminGalerie Admin;
    TFicheArchivageEtSauvegarde Page(nullptr);
    Page.SetAdministration(TRef<IAdminGestionArchivageSauvegarde>(&Admin));
    Page.BaseChargee = [] { return true; };
    Page.ParametresImposes = [] { return false; };
    Page.Actualiser();
    PhotoPage(AEcrire, "page-archivage-sauvegarde", Page);
    Page.BaseChargee = [] { return false; };
    // The page is refreshed again to take up the callback's new answer before the second
    // photograph.
    Page.Actualiser();
    PhotoPage(AEcrire, "page-archivage-sans-base", Page);
    Page.SetAdministration({});
  }
  {
    TPublicationGalerie Publication;
    TFicheParametresConnexion Page(nullptr);
    Page.SetServeur({});
    Page.SetPublication(TRef<IAdministrationGestionPublication>(&Publication));
    Page.RemplirAdresses({QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.3")});
    Page.Actualiser();
    PhotoPage(AEcrire, "page-parametres-connexion", Page);
    Page.SetPublication({});
  }
}

}  // namespace qv
