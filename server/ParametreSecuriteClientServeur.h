// The security settings of the client/server layer: a security level (1 to 4), the address
// policy (every address but the forbidden ones, or only the controlled ones), the filtering of
// application kinds by address, the declared addresses and ranges with their privileges, and
// two black-listing modes (no black-listing: the points are counted but both thresholds are
// multiplied by 1,000; by machine: machine identifiers are counted besides addresses).
//
// The settings live in the settings store's section "PARAMETRESSECURITECLIENTSERVEUR"
// (version 1): "TOUSPARAMETRES", the settings text, and the Booleans "MODEPASDEBLACKLISTAGE"
// and "MODEMACHINE". The settings text is a list of items ended by ";", whose parts are
// separated by ":":
//
//   version 1.0;NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;BOOLEAN:FiltrageDesApplications:0;
//   IP:<first address>:<last address>:<privilege name>:<interdiction name>;...
//
// "version 1.0" comes first; the other items may come in any order; an item of another kind is
// ignored. An IP item with at least one address declares a range (an empty bound counts as
// 0.0.0.0) of that privilege; with both addresses empty it forbids the application kind named
// as interdiction to the addresses of that privilege.
//
// A text given to be applied is checked whole before anything changes: a text that does not
// begin with "version 1.0", a control character (the text goes into an XML document), a level
// that is not a decimal number from 1 to 4, a Boolean that is not a decimal number, an IP item
// without its four parts, an address that is neither empty nor a dotted IPv4 address, or a
// privilege or interdiction name that is none of the known ones is refused with
// EParametreSecuriteClientServeur, and the settings, the store and the black-lister stay as
// they were.
//
// The level sets the numbers of the black-lister and of the presence limiter
// (net/BlackListageClientServeur.h) and the period of the connection log, a daily HTML page in
// the data folder (RepertoireDonneesApplication()/journaux/connexions_serveur/YYYY-MM-DD.log)
// that the log timer appends to.
//
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Timer.h"
#include "core/config/FournisseurLogStatistiques.h"
#include "core/config/I_PersistanceParametresApplicatif.h"
#include "core/objets/ObjetInterfacable.h"
#include "net/BlackListageClientServeur.h"
#include "net/I_AdminParametresSecuriteClientServeur.h"

namespace qv {

class EParametreSecuriteClientServeur : public Exception {
  QV_EXCEPTION_MEMBRES(EParametreSecuriteClientServeur, Exception)
};

// One IP item of the settings text.
struct TypeDeclarationIPSecurite {
  String IPDebut;
  String IPFin;
  TypeParametreSecuriteClientServeur Privilege = ParametreSecuriteClientServeur_Erreur;
  TypeParametreSecuriteClientServeur Interdiction = ParametreSecuriteClientServeur_Erreur;
};

// A settings text once checked: what applying it sets (a value the text leaves out stays as
// it is).
struct TypeParametresSecuriteAnalyses {
  std::optional<Integer> NiveauSecurite;
  std::optional<Boolean> GererParInterdiction;
  std::optional<Boolean> FiltrageDesApplications;
  std::vector<TypeDeclarationIPSecurite> Declarations;
};

class TParametreSecuriteClientServeur : public TObjetInterfacable,
                                        public virtual IFournisseurLogStatistiques,
                                        public virtual IAdminParametresSecuriteClientServeur {
  QV_INTERFACES(TObjetInterfacable, IFournisseurLogStatistiques, IAdminParametresSecuriteClientServeur)
 public:
  static constexpr StringView CSection = u"PARAMETRESSECURITECLIENTSERVEUR";
  static constexpr Integer CVersionSection = 1;
  static constexpr Integer CNiveauParDefaut = 3;

  // The defaults, then the section of the store (APersistance may be nil: nothing is read or
  // written). The log timer is created disabled.
  TParametreSecuriteClientServeur(bool ALiberationAutomatique, TRef<IPersistanceParametresApplicatif> APersistance);
  ~TParametreSecuriteClientServeur() override;

  // The default settings text.
  static String ParametresParDefaut();
  // Checks a settings text whole; raises EParametreSecuriteClientServeur naming the first
  // fault.
  static TypeParametresSecuriteAnalyses AnalyserParametres(StringView AParametres);

  // Keeps both (either may be nil; neither is owned) and applies the settings to them.
  void Attacher(TClassBlackListageClientServeur* ABlackListage, TClassLimitationDemandeDePresence* ALimitation);
  // Reads the section again and applies the settings text. A stored text that is refused is
  // journalled; the default settings are then applied, the store left as it is.
  void Recharger();
  void LireParametres();
  void EcrireParametres();

  // IAdminParametresSecuriteClientServeur
  String GetParametres() override { return FTousParametres; }
  String GetEtatSurveillance() override;
  void SetParametres(const String& AParametres) override;
  Boolean GetModePasDeBlacklistage() override { return FModePasDeBlacklistage; }
  void SetModePasDeBlacklistage(Boolean AValeur) override;
  Boolean GetModeBlacklistageMachine() override { return FModeMachine; }
  void SetModeBlacklistageMachine(Boolean AValeur) override;

  // IFournisseurLogStatistiques
  String GetFichierLogVeille() override;
  String GetNomLog() override { return u"ConnexionsTCP"; }

  // The folders of the connection log, under the data folder ("journaux", "connexions_serveur"
  // by default).
  void DefinirRepertoiresJournaux(const String& ARepertoire, const String& ASousRepertoire);
  // Enables the log timer at levels 2 to 4 (every 10 minutes at level 4, 30 otherwise).
  void ArmerJournalConnexions();
  // Appends the state of the black list and of the presence saturations to the day's page,
  // writing the page's head first when the file is empty. Raises on a folder or file that
  // cannot be written.
  void EcrireJournalConnexions();
  // The connection log file of the day of ADate.
  String NomFichierJournal(TDateTime ADate) const;

  Integer NiveauSecurite() const { return FNiveauSecurite; }
  Boolean GererParInterdiction() const { return FGererParInterdiction; }
  Boolean FiltrageDesApplications() const { return FFiltrageDesApplications; }
  const TTimer& TimerJournal() const { return *FTimerJournal; }

 private:
  void Appliquer(const TypeParametresSecuriteAnalyses& AParametres);
  void AppliquerNiveauBlackListage();
  void AppliquerNiveauPresence();
  // Stores one of the two modes, empties the black list and applies the level again, saves.
  void ChangerMode(Boolean& AMode, Boolean AValeur);

  TRef<IPersistanceParametresApplicatif> FPersistance;
  TClassBlackListageClientServeur* FBlackListage = nullptr;
  TClassLimitationDemandeDePresence* FLimitationPresence = nullptr;
  String FTousParametres;
  String FRepertoireJournaux = u"journaux";
  String FSousRepertoireJournaux = u"connexions_serveur";
  Boolean FModePasDeBlacklistage = false;
  Boolean FModeMachine = false;
  std::unique_ptr<TTimer> FTimerJournal;
  Boolean FGererParInterdiction = true;
  Boolean FFiltrageDesApplications = false;
  Integer FNiveauSecurite = CNiveauParDefaut;
};

}  // namespace qv
