// The verification of a base: checks declared per table, run over every article, faults and
// corrections reported as text inside grouped error results.
//
// A table's verifier (TVerificateurTable) holds
//  - the reference correctors, by field: a reference of an article that designates nothing is
//    reported, and corrected by the corrector of its field when correction is asked;
//  - the article checks (TVerificationArticle: Tester, and Corriger when correction is asked),
//    run on each article in ascending number order;
//  - the table checks (TVerificationTable), run once after the articles.
// The verifier of a base (TVerificateurBase) holds one verifier per table class and runs, over
// the base's tables in their order, first every reference check, then every domain check:
//
//   DETECTION PROBLEMES !!                                 (both kinds found)
//     DETECTION DE PROBLEMES DE REFERENCEMENTS
//       ---------------------------  TABLE <class>  ---------------------------
//       Article numéro 3 : <reference>, <reference>
//          <reference> - Suppression article effectuée      (with correction)
//     DETECTION PROBLEMES VERIFICATIONS METIERS (<first verifier's class>)
//       <check's fault> (Table <class> ArticleNumero 5)
//       <verifier> - Article n°3 non vérifié à cause d'erreurs de référencements
//
// Without correction, an article with a reference fault is kept out of the domain checks. A
// verification that is neither correcting nor asked for by hand gives way to the event loop:
// it stops after each table, and after every 150 articles of a table, when the loop has work
// waiting (TApplicationPlateforme::TravailEnAttente). The first verification that reports
// switches the automatic verification off; a manual one still runs.
//
// With the library option database.coutVerificateurs, each article check's time is measured and
// the ten slowest are written to the debugger output.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/Erreur.h"
#include "core/systeme/Trace.h"
#include "tables/BaseXi.h"
#include "tables/XiCS.h"

namespace qv {

QV_ENUMERATION(TypeOptionVerification, OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage, OV_InvocationManuelle)
// One byte, OV_AvecCorrection at bit 0.
using TypeOptionsVerification = TEnsemble<TypeOptionVerification>;

struct TChaineVerification {
  // The option's name; "Inconnu" for a value beyond the enumeration.
  static String StrOptionVerification(TypeOptionVerification AOption);
  // A set constant's notation: "[]", "[OV_AvecCorrection,OV_AvecMessage]", a run of two or more
  // consecutive options as first..last ("[OV_AvecCorrection..OV_InvocationManuelle]").
  static String StrOptionsVerification(TypeOptionsVerification AOptions);
};

struct IOptionsVerification : virtual IInterface {
  static constexpr TGUID IID = GUID("{54D36AA6-CA43-401D-A86B-3360684C3DB6}");
  virtual TypeOptionsVerification GetOptions() = 0;
  // The stop flag: a check that must go no further sets it.
  virtual bool GetArret() = 0;
  virtual void SetArret(bool AArret) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
  QV_INTERFACES(TObjetInterfacable, IOptionsVerification)
 public:
  TImplOptionsVerification(bool ALiberationAutomatique, TypeOptionsVerification AOptions)
      : TObjetInterfacable(ALiberationAutomatique), FOptions(AOptions) {}
  TypeOptionsVerification GetOptions() override { return FOptions; }
  bool GetArret() override { return FArret; }
  void SetArret(bool AArret) override { FArret = AArret; }
  bool Contient(TypeOptionVerification AOption) const { return FOptions.Contient(AOption); }

 private:
  const TypeOptionsVerification FOptions;
  bool FArret = false;
};

void CreerOptionsVerification(TypeOptionsVerification AOptions, TRef<IOptionsVerification>& AOptionsVerification);

// The options handed to the checks of one table, with the state of the check running.
class TOptionsVerificationArticle : public TImplOptionsVerification {
 public:
  using TImplOptionsVerification::TImplOptionsVerification;
  // The corrections made on the current article by the current check.
  Integer NombreCorrections = 0;
  // Test the article again after a correction.
  bool Retester = true;
  // Go on with the table's next articles (never cleared by this program's checks).
  bool ContinuerArticles = true;
};

// One check, bound to a base and one of its tables.
class TVerificationUnitaire {
 public:
  TVerificationUnitaire() = default;
  TVerificationUnitaire(const TVerificationUnitaire&) = delete;
  TVerificationUnitaire& operator=(const TVerificationUnitaire&) = delete;
  virtual ~TVerificationUnitaire() = default;

  // "AInfos (Table <class> ArticleNumero N)", or "AInfos (Table <class>)" for number 0.
  virtual void GenerationErreurStandard(const String& AInfos, Cardinal ANumeroArticle, TRef<IErreur>& AErreur);
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi);

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXi; }
  // Milliseconds spent in the check since the last reset (measured with coutVerificateurs).
  Cardinal TickCount = 0;

  // Deletes (changes) the article through the table: a report "Suppression article effectuée"
  // ("Modification article effectuée"), or "... impossible (<the exception's message>)".
  TRef<IErreur> SuppressionArticle(Cardinal ANumeroArticle);
  TRef<IErreur> ModificationArticle(Cardinal ANumeroArticle, const void* AEnregistrement);
  // Appends to AStrErreur (after CR LF when it holds a text) the error's message, then those of
  // its descendants, separated by CR LF; clears the error.
  static void ChainerErreurEtDetruireErreurFille(String& AStrErreur, TRef<IErreur>& AErreurFille);

 private:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXi = nullptr;
};

// A check of one article: no fault and no correction here.
class TVerificationArticle : public TVerificationUnitaire {
 public:
  // Nothing for article number 0.
  void GenerationErreurStandard(const String& AInfos, Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override;
  virtual void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur);
  // Clears Retester.
  virtual void Corriger(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur);
};

// A check of the whole table: no fault and no correction here.
class TVerificationTable : public TVerificationUnitaire {
 public:
  virtual void Tester(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur);
  virtual void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur);
};

// The corrector of a reference field.
struct ICorrecteurArticle : virtual IInterface {
  static constexpr TGUID IID = GUID("{1B70617B-2852-42DA-A995-C0658DFC5CBD}");
  // The field corrected (nil before Accepter found it).
  virtual const TInfoChamp* GetChamp() = 0;
  // Binds the corrector to the base and table; the first time, finds its field there. True
  // only when the field exists and is a Cardinal (a reference).
  virtual bool Accepter(TBaseXi* ABaseXi, TXiClientServeur_* AXi) = 0;
  virtual void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) = 0;
};

class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
  QV_INTERFACES(TObjetInterfacable, ICorrecteurArticle)
 public:
  TCorrecteurArticle(bool ALiberationAutomatique, String ANomChamp)
      : TObjetInterfacable(ALiberationAutomatique), FNomChamp(std::move(ANomChamp)) {}
  const TInfoChamp* GetChamp() override { return FChamp; }
  bool Accepter(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
  void Corriger(Cardinal, TRef<IErreur>& AErreur) override { AErreur = nullptr; }

 protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXi = nullptr;

 private:
  const String FNomChamp;
  const TInfoChamp* FChamp = nullptr;
  bool FCherche = false;
};

// Deletes the faulty article.
class TCorrecteurSuppression : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override;
};

// Writes its value into the field: "Modification article effectuée", "Modification article
// impossible (<message>)", or "Modification article impossible - Numero invalide" for a missing
// article.
class TCorrecteurModification : public TCorrecteurArticle {
 public:
  TCorrecteurModification(bool ALiberationAutomatique, String ANomChamp, Cardinal AValeur)
      : TCorrecteurArticle(ALiberationAutomatique, std::move(ANomChamp)), FValeur(AValeur) {}
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override;

 private:
  const Cardinal FValeur;
};

// The stop asked from outside a verification (an interrupt): the runs look at it after each
// article and each table, and a stopped run ends there (TVerificateurBase::Interrompue). Nil:
// never asked.
void DefinirArretVerificationDemande(std::function<bool()> ADemande);
bool ArretVerificationDemande();

// The numbers of the articles with a reference fault, by table class name, ascending.
using TArticlesEnErreur = std::map<String, std::vector<Cardinal>>;

// The verifier of one table. Made by Creer, which runs Initialiser when asked (a subclass
// declares its checks there, after the inherited Initialiser).
class TVerificateurTable {
 public:
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi);
  TVerificateurTable(const TVerificateurTable&) = delete;
  TVerificateurTable& operator=(const TVerificateurTable&) = delete;
  virtual ~TVerificateurTable() = default;

  template <class T, class... A>
  static std::unique_ptr<T> Creer(TBaseXi* ABaseXi, bool AAvecInit, TXiClientServeur_* AXi, A&&... AArguments) {
    auto R = std::make_unique<T>(ABaseXi, AXi, std::forward<A>(AArguments)...);
    if (AAvecInit) R->Initialiser();
    return R;
  }

  // The verifier's class name, as the reports show it.
  virtual String NomClasse() const { return u"TVerificateurTable"; }
  // Empties the checks and the correctors; subclasses then declare theirs.
  virtual void Initialiser();
  virtual void AjouterVerificateurs() {}

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXi; }
  // The table's class name.
  String ClassXi() const;

  // Adds the check, bound (Init) to the verifier's base and table.
  void AjouterVerificationArticle(std::unique_ptr<TVerificationArticle> AVerification);
  void AjouterVerificationTable(std::unique_ptr<TVerificationTable> AVerification);
  // One of the two above, by the check's class (any other is dropped).
  void AjouterVerificationUnitaire(std::unique_ptr<TVerificationUnitaire> AVerification);
  // Kept under its field when it accepts the verifier's table, otherwise dropped; a second
  // corrector of one field raises EDuplicateKey.
  void DeclarerCorrecteurReference(const TRef<ICorrecteurArticle>& ACorrecteur);
  // The correctors kept, by field.
  const std::map<const TInfoChamp*, TRef<ICorrecteurArticle>>& Correcteurs() const { return FCorrecteurs; }

  // The references that designate nothing, article by article (nothing without options). The
  // numbers of the faulty articles go under ClassXi into AArticlesEnErreur when given.
  void VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                              TRef<IErreur>& AErreur);
  // The article checks on each article not in AArticlesEnErreur (ascending numbers), then the
  // table checks (nothing without checks, options or with an empty set of options).
  void VerifierSpecifiques(IOptionsVerification* AOptions, const std::vector<Cardinal>* AArticlesEnErreur,
                           TRef<IErreur>& AErreur);
  // The article check whose time exceeds AValeurMax, with its position from 0 (unchanged when
  // none does).
  void ChercherCoutMaximum(TVerificationArticle*& AVerificateur, Cardinal& AValeurMax, Integer& ARang) const;

  // Corrects the table ATable of ABaseXi with a verifier of class T: its own checks when
  // AVerifications is empty, else those given. A report goes under "RÉSUMÉ CORRECTIONS" into
  // AErreur.
  template <class T>
  static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* ATable, TRef<IErreur>& AErreur,
                               std::vector<std::unique_ptr<TVerificationUnitaire>> AVerifications = {}) {
    std::unique_ptr<TVerificateurTable> V = Creer<T>(ABaseXi, AVerifications.empty(), ATable);
    V->CorrigerAvec(std::move(AVerifications), AErreur);
  }

  const std::vector<std::unique_ptr<TVerificationArticle>>& VerificationsArticles() const { return FVerificationsArticles; }

 private:
  void CorrigerAvec(std::vector<std::unique_ptr<TVerificationUnitaire>> AVerifications, TRef<IErreur>& AErreur);

  TBaseXi* FBaseXi;
  TXiClientServeur_* FXi;
  std::vector<std::unique_ptr<TVerificationArticle>> FVerificationsArticles;
  std::vector<std::unique_ptr<TVerificationTable>> FVerificationsTables;
  std::map<const TInfoChamp*, TRef<ICorrecteurArticle>> FCorrecteurs;
};

struct IVerifiable : virtual IInterface {
  static constexpr TGUID IID = GUID("{8DA79C1D-901D-4D7B-A53C-B7C615F57A0A}");
  virtual void DesactiverSurErreur(IOptionsVerification* AOptions, IErreur* AErreur) = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AActive) = 0;
  // AOptions nil: the default options.
  virtual void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) = 0;
};

// Something verifiable, with its default options; traces its class, "VerificationActive" and
// "Options ".
class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable, public virtual ITracable {
  QV_CLASSE(TCustomVerifiable)
  QV_INTERFACES(TObjetInterfacable, IVerifiable, ITracable)
 public:
  TCustomVerifiable(bool ALiberationAutomatique, TypeOptionsVerification AOptionsParDefaut)
      : TObjetInterfacable(ALiberationAutomatique), FOptionsParDefaut(AOptionsParDefaut) {}

  // Switches the verification off.
  void DesactiverSurErreur(IOptionsVerification* AOptions, IErreur* AErreur) override;
  bool GetVerificationActive() override { return FVerificationActive; }
  // Tells SurChangementVerificationActive of a change.
  void SetVerificationActive(bool AActive) override;
  void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;
  TypeOptionsVerification OptionsParDefaut() const { return FOptionsParDefaut; }

  std::function<void(const TRef<IVerifiable>&)> SurChangementVerificationActive;

  // ITracable.
  Boolean GetAvecTrace() override { return FAvecTrace; }
  void SetAvecTrace(Boolean AAvecTrace) override { FAvecTrace = AAvecTrace; }
  String TracerEnTete(TCustomTraceur* ATraceur) override;
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override { return Tracer(false, nullptr); }

 private:
  bool FVerificationActive = true;
  const TypeOptionsVerification FOptionsParDefaut;
  Boolean FAvecTrace = true;
};

// The verifier of a base: one verifier per table class. Made by CreerVerificateur, which runs
// DeclarerVerificateursTables then CompleterVerificateursTables.
class TVerificateurBase : public TCustomVerifiable {
  QV_CLASSE(TVerificateurBase)
 public:
  TVerificateurBase(bool ALiberationAutomatique, TBaseXi* ABaseXi, TypeOptionsVerification AOptionsParDefaut)
      : TCustomVerifiable(ALiberationAutomatique, AOptionsParDefaut), FBaseXi(ABaseXi) {}

  template <class T, class... A>
  static TRef<T> CreerVerificateur(A&&... AArguments) {
    TRef<T> R = Creer<T>(true, std::forward<A>(AArguments)...);
    R->DeclarerVerificateursTables();
    R->CompleterVerificateursTables();
    return R;
  }

  virtual void DeclarerVerificateursTables() = 0;
  virtual void CompleterVerificateursTables() {}

  // Kept under its table's class name; a second verifier of one table class raises
  // EDuplicateKey.
  void AjouterVerificateurTable(std::unique_ptr<TVerificateurTable> AVerificateur);
  // The verifiers, by table class name.
  const std::map<String, std::unique_ptr<TVerificateurTable>>& VerificateursTables() const { return FVerificateurs; }
  // Nil when the table has none.
  TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* ATable) const;
  TBaseXi* BaseXi() const { return FBaseXi; }

  void Verifier(IOptionsVerification* AOptions, TRef<IErreur>& AErreur) override;
  // The last run ended on a stop asked from outside (ArretVerificationDemande).
  bool Interrompue() const { return FInterrompue; }

  // Told before each verified table of a run: the pass (1 the references, 2 the domain
  // checks), the table's rank from 1 among the verified tables of the base, their number and
  // the table's class name.
  std::function<void(Integer APasse, Integer ARang, Integer ANombre, const String& ATable)> SurTable;

 private:
  void TracerCouts(Cardinal ATotal) const;
  bool FInterrompue = false;

  TBaseXi* FBaseXi;
  std::map<String, std::unique_ptr<TVerificateurTable>> FVerificateurs;
};

}  // namespace qv
