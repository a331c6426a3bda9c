// The import/export engine: fields in trees, the correspondences between source columns and
// fields, the sources and targets, and the import and export runs.
//
// An import declares its fields (DeclarerChamps); a source delivers tuples of texts by column; a
// correspondence names the field each column feeds. LancerImport reads the source tuple by tuple:
// fields back to their defaults, values read, required fields checked, then ValiderTuple. Every
// fault goes to the error handler with its code (TypeCodeValidationImportExport). An export is the
// mirror arrangement over a target.
//
// Number and date conventions are a value (TConventionsImport) carried by the format options and
// read by the fields: nothing here changes a setting of the process, so that two imports on two
// threads never see each other's settings.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ListesValeurs.h"
#include "core/base/Progression.h"
#include "core/base/Types.h"

namespace qv {

class TProprietes;

// The common base of the engine's objects, so that a handler is told who sends a fault.
class TObjetImportExport {
 public:
  virtual ~TObjetImportExport() = default;
};

// ---- Exceptions -----------------------------------------------------------------------------

QV_EXCEPTION(EExceptionImportExport, Exception)

// A foreign exception's text and the source column that caused it.
class EWrappeurExceptionChampImportExport : public EExceptionImportExport {
  QV_EXCEPTION_MEMBRES(EWrappeurExceptionChampImportExport, EExceptionImportExport)
 public:
  EWrappeurExceptionChampImportExport(String AMessage, String AChampSource)
      : EExceptionImportExport(std::move(AMessage)), FChampSource(std::move(AChampSource)) {}
  String FChampSource;
};

class EChampExportVide : public EExceptionImportExport {
  QV_EXCEPTION_MEMBRES(EChampExportVide, EExceptionImportExport)
 public:
  explicit EChampExportVide(String AChampSource);
  String FChampSource;
};

// ---- Number and date conventions ---------------------------------------------------------------

enum class TypeOrdreDate : Byte { odJourMoisAnnee, odMoisJourAnnee, odAnneeMoisJour };

// How numbers and dates are written: French by default (decimal comma, dd/mm/yyyy).
struct TConventionsImport {
  WideChar FSeparateurDecimal = u',';
  WideChar FSeparateurDate = u'/';
  TypeOrdreDate FOrdreDate = TypeOrdreDate::odJourMoisAnnee;
};

// ---- Format options --------------------------------------------------------------------------

enum TypeFormatImportExport : Byte { ieFormatString, ieFormatNatif, ieFormatXML };
enum TypeFormatExportListe : Byte { tfelValeurUnique, tfelUneParColonne, tfelUneParLigne, tfelEnListe };

class TOptionsFormatImportExport {
 public:
  virtual ~TOptionsFormatImportExport() = default;
  virtual void LireOptions(TProprietes& /*AProps*/) {}
  virtual void EcrireOptions(TProprietes& /*AProps*/) {}

  TypeFormatImportExport FTypeFormat = ieFormatString;
  Boolean FDureeEnDecimal = false;
  TypeFormatExportListe FOptionListe = tfelValeurUnique;
  WideChar FSeparateurListe = 0;
  Boolean FFermerApresAction = false;
  TConventionsImport FConventions;
};

// ---- Error handler ---------------------------------------------------------------------------

using TypeCodeValidationImportExport = Integer;
constexpr TypeCodeValidationImportExport CVIE_ChampObligatoire = 1;
constexpr TypeCodeValidationImportExport CVIE_ChampsComplementaires = 2;
constexpr TypeCodeValidationImportExport CVIE_ChampObligatoireComposite = 3;
constexpr TypeCodeValidationImportExport CVIE_StatutChamp = 4;
constexpr TypeCodeValidationImportExport CVIE_Correspondance = 11;
constexpr TypeCodeValidationImportExport CVIE_ImportTuple = 21;
constexpr TypeCodeValidationImportExport CVIE_ExportTuple = 22;
constexpr TypeCodeValidationImportExport CVIE_ChampsObligatoiresTuple = 31;
constexpr TypeCodeValidationImportExport CVIE_TupleRefuse = 32;

// May be empty: every operation that takes one tests it first.
using TypeHandlerImportExport =
    std::function<void(TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
                       const EExceptionImportExport* AExcept, Integer ANumeroTuple, const TStringDynArray& AListeChamps)>;

// ---- Fields ----------------------------------------------------------------------------------

class TChampImportExport;
using TListeChampsImportExport = std::vector<TChampImportExport*>;

// The leaves below an array of fields, depth first.
class TIterateurSousChamps {
 public:
  explicit TIterateurSousChamps(TListeChampsImportExport ASousChamps) : FSousChamps(std::move(ASousChamps)) {}
  Boolean MoveNext();
  TChampImportExport* GetCurrent() const { return FCourant; }

 private:
  TListeChampsImportExport FSousChamps;
  Integer FPosition = -1;
  std::unique_ptr<TIterateurSousChamps> FInterieur;
  TChampImportExport* FCourant = nullptr;
};

class TChampImportExport : public TObjetImportExport {
 public:
  TChampImportExport(String ANom, Boolean AObligatoire);
  // A composite over the given fields, in that order; it owns them.
  TChampImportExport(String ANom, Boolean AObligatoire, TListeChampsImportExport ASousChamps);
  TChampImportExport(const TChampImportExport&) = delete;
  TChampImportExport& operator=(const TChampImportExport&) = delete;
  ~TChampImportExport() override;

  virtual Boolean ValeurEstRenseignee() const { return true; }
  virtual void Initialiser(const TOptionsFormatImportExport& AFormat);
  virtual void InitialiserValeur();
  virtual Boolean AutoriseAssociationMultiple() const { return false; }
  virtual Boolean EstCompositeRemplacable() const { return false; }

  const String& Nom() const { return FNom; }
  TChampImportExport* PereComposite() const { return FPereComposite; }
  Boolean EstObligatoire() const { return FEstObligatoire; }
  void SetEstObligatoire(Boolean AValeur) { FEstObligatoire = AValeur; }

  String GetPath() const;
  Integer GetNbChamps() const;
  Boolean EstComposite() const { return !FSousChamps.empty(); }
  Boolean AUnFilsDirectObligatoire() const;
  Boolean EstStrictementObligatoire() const;
  TChampImportExport* GetSousChamp(StringView ASousNoms);
  TListeChampsImportExport GetListeSousChamps() const { return FSousChamps; }
  std::unique_ptr<TIterateurSousChamps> GetIterateur() const;
  void AddSousChamp(TChampImportExport* ASousChamp);
  void DeleteTousLesSousChamps();
  void DetacherSousChamp();

  Boolean ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur);
  Boolean VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, Integer ANumTuple);

  // The conventions of a Windows locale identifier (0x400, the user's default, and any locale
  // not known here give the French ones).
  static void SetLocaleMode(Cardinal ALCID, TConventionsImport& AConventions);

 protected:
  String FNom;
  TChampImportExport* FPereComposite = nullptr;
  Boolean FEstObligatoire;
  TListeChampsImportExport FSousChamps;
};

// A predicate on leaves, for the required-field rule.
using TPredicatChamp = std::function<Boolean(TChampImportExport*)>;
Boolean VerifierObligations(TChampImportExport* AChamp, const TPredicatChamp& APredicat,
                            const TypeHandlerImportExport& AHandlerErreur);
Boolean ListerChampsManquants(TChampImportExport* AChamp, TypeListeString& AListe);

class TChampImport : public TChampImportExport {
 public:
  using TChampImportExport::TChampImportExport;
  virtual void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) = 0;
  // The value as text under the conventions given (French without argument).
  virtual String StrValeur(const TConventionsImport& AConventions) const = 0;
  String StrValeur() const { return StrValeur(TConventionsImport{}); }
};

// A composite import field: it reads nothing itself, its sub-fields do.
class TChampImportComposite : public TChampImport {
 public:
  TChampImportComposite(String ANom, Boolean AObligatoire, TListeChampsImportExport ASousChamps)
      : TChampImport(std::move(ANom), AObligatoire, std::move(ASousChamps)) {}
  void SetFrom(String&, const TOptionsFormatImportExport&, Boolean) override {}
  String StrValeur(const TConventionsImport&) const override { return {}; }
  using TChampImport::StrValeur;
};

class TChampExport : public TChampImportExport {
 public:
  TChampExport(String ANom, String ANomColonne, Boolean AObligatoire)
      : TChampImportExport(std::move(ANom), AObligatoire), FNomColonne(std::move(ANomColonne)) {}
  TChampExport(String ANom, String ANomColonne, Boolean AObligatoire, TListeChampsImportExport ASousChamps)
      : TChampImportExport(std::move(ANom), AObligatoire, std::move(ASousChamps)), FNomColonne(std::move(ANomColonne)) {}
  virtual void GetAs(String& /*AVal*/, const TOptionsFormatImportExport& /*AFormat*/) {}
  virtual String GetNomColonne() const { return FNomColonne; }

 protected:
  String FNomColonne;
};

// ---- Correspondences ---------------------------------------------------------------------------

class TCorrespondanceImportExport : public TObjetImportExport {
 public:
  virtual void Vider() { FListe.clear(); }
  Integer NbChampsSources() const { return static_cast<Integer>(FListe.size()); }
  String GetChampSource(Integer APosition) const;

 protected:
  std::vector<std::pair<String, TChampImportExport*>> FListe;
};

class TCorrespondanceImport : public TCorrespondanceImportExport {
 public:
  explicit TCorrespondanceImport(Boolean AAutoCorrection) : FAutoCorrection(AAutoCorrection) {}

  void Associer(StringView AChampSource, TChampImport* AChamp);
  TChampImport* GetAssocie(StringView AChampSource) const;
  TChampImport* GetAssocie(Integer APosition) const;
  Integer NbChampsAssocies() const;
  String ChampSourceOf(const TChampImportExport* AChamp) const;
  void ChangerChampSource(StringView AOldChampSource, StringView ANewChampSource);
  Boolean NotifierDonneeImport(StringView AChampSource, const TOptionsFormatImportExport& AFormat, String& AData);
  Boolean ConcerneChamp(const TChampImportExport* AChamp) const;
  Boolean RequiertChamp(const TChampImportExport* AChamp) const;
  Boolean ChampEstManquant(const TChampImportExport* AChamp) const;
  void Sauvegarder(TProprietes& AProprietes) const;

  Boolean FAutoCorrection;

 private:
  // The position of the name in the sorted list, or where it would go (ATrouve false).
  size_t Chercher(StringView ANom, Boolean& ATrouve) const;
};

class TCorrespondanceExport : public TCorrespondanceImportExport {
 public:
  explicit TCorrespondanceExport(String ANomRacine) : FNomRacine(std::move(ANomRacine)) {}

  void AjouterChampAExporter(TChampExport* AChamp);
  void SupprimerChampAExporter(TChampExport* AChamp);
  Integer NbChampsExport() const { return NbChampsSources(); }
  TChampExport* GetChampExport(Integer APosition) const;
  void InitialiserArbre(const TOptionsFormatImportExport& AFormat);
  void InitialiserParcoursArbre() { FIdxSousChamp = 0; }
  Boolean GetNextNomColonne(TChampExport*& AChamp, String& ANomColonne);
  Boolean GetNextDonneeExport(const TOptionsFormatImportExport& AFormat, TChampExport*& AChamp, String& AData);
  void FinaliserParcoursArbre() {}

  String FNomRacine;
  Integer FIdxSousChamp = 0;
};

// The progress shown at a position: it advances from the position it showed last (kept by the
// caller) to the new one.
inline void FixerPositionProgression(IProgressionEtapes* AProgression, Integer& APositionMontree, Integer APosition) {
  if (AProgression == nullptr) return;
  AProgression->Avancer(APosition - APositionMontree);
  APositionMontree = APosition;
}

// ---- Sources and targets ---------------------------------------------------------------------

class TSourceImport : public TObjetImportExport {
 public:
  // The options are not owned; the source sets their conventions when it starts.
  explicit TSourceImport(TOptionsFormatImportExport* AOptionsFormat) : FOptionsFormat(AOptionsFormat) {}
  virtual void InitialiserSource() = 0;
  virtual Boolean ProchainTupleImport() = 0;
  virtual void ImporterTuple(TCorrespondanceImport& ACorresp) = 0;
  virtual void TerminerSource() {}
  // Creates the correspondence when none is given (the caller owns it), empties it otherwise.
  virtual void InitialiserCorrespondance(std::unique_ptr<TCorrespondanceImport>& ACorresp) = 0;
  virtual const TOptionsFormatImportExport* GetOptionsFormat() const { return FOptionsFormat; }
  virtual String GetChampSource(Integer APosition) const;
  virtual Integer GetNbChampsSources() const { return FChampSource.Count(); }
  virtual TStringDynArray GetEntreeCourante() = 0;
  virtual Integer GetNumeroEntreeCourante() const = 0;

  // Not owned; set by the caller before the run.
  IProgressionEtapes* FProgression = nullptr;

 protected:
  TOptionsFormatImportExport* FOptionsFormat;
  TypeListeString FChampSource;
};

class TCibleExport : public TObjetImportExport {
 public:
  virtual void InitialiserCible(TCorrespondanceExport& ACorresp) = 0;
  virtual void ExporterTuple(TCorrespondanceExport& ACorresp) = 0;
  virtual void TerminerCible() {}
  virtual const TOptionsFormatImportExport* GetOptionsFormat() const = 0;
};

// ---- Imports and exports -----------------------------------------------------------------------

class TImportExport : public TObjetImportExport {
 public:
  TImportExport() = default;
  TImportExport(const TImportExport&) = delete;
  TImportExport& operator=(const TImportExport&) = delete;
  ~TImportExport() override;

  // A subclass's constructor calls DeclarerChamps through Creer (a virtual call cannot reach
  // the subclass from this constructor).
  template <class T, class... A>
  static std::unique_ptr<T> Creer(A&&... AArguments) {
    auto Objet = std::make_unique<T>(std::forward<A>(AArguments)...);
    Objet->DeclarerChamps();
    return Objet;
  }

  virtual void DeclarerChamps() = 0;
  virtual Boolean ValiderCorrespondance(const TCorrespondanceImport& ACorresp, const TypeHandlerImportExport& AHandlerErreur);

  Integer AjouterChamp(TChampImportExport* AChamp);
  Integer GetNbChamps() const { return static_cast<Integer>(FChamps.size()); }
  TChampImportExport* GetChamp(Integer N) const { return FChamps.at(static_cast<size_t>(N)); }
  Integer GetNbChampsEtSousChamps() const;
  void InitialiserChamps();
  TChampImportExport* ChercherChampParPath(StringView APath) const;
  TChampImportExport* ChercherChampParNomRef(StringView ANom) const;
  String GetPathChampParNomRef(StringView ANom) const;
  void ChargerCorrespondance(TCorrespondanceImport& ACorresp, const TProprietes& AProprietes) const;

  Boolean FAvecOrdreDesChampsIndifferent = true;

 protected:
  TListeChampsImportExport FChamps;
};

class TImport : public TImportExport {
 public:
  virtual void PreparerTuple(Integer /*ANumeroTuple*/, TSourceImport& /*ASource*/, TCorrespondanceImport& /*ACorresp*/) {}
  virtual void TerminerImport() {}
  virtual void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur, TCorrespondanceImport& ACorresp) = 0;
  virtual void InitialiserImport(TCorrespondanceImport& ACorresp) = 0;
  virtual Boolean ValiderTuple(Integer /*ANumeroLigne*/, TCorrespondanceImport& /*ACorresp*/,
                               const TypeHandlerImportExport& /*AHandlerErreur*/) {
    return true;
  }
  virtual void PreparerImport(const TOptionsFormatImportExport* /*AOptions*/) {}

  TChampImport* GetChampParPath(StringView APath) const;
  Boolean ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, Integer ANumeroTuple);
  Integer LancerImport(TSourceImport& ASource, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport& AHandlerErreur);

  Boolean FEnSimulation = false;
  Integer FNbLigneIgnoree = 0;
};

class TExport : public TImportExport {
 public:
  virtual void InitialiserExport(TCibleExport& ACible) = 0;
  virtual void TerminerExport() {}
  virtual Boolean ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) = 0;
  virtual TypeListeString ChampsANePasSelectionnerAutomatiquement() const { return {}; }

  TChampExport* GetChampParPath(StringView APath) const;
  TChampExport* GetChampParNomRef(StringView ANomRef) const;
  TChampExport* GetChampExport(Integer N) const;
  Integer LancerExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp, const TypeHandlerImportExport& AHandlerErreur,
                       IProgressionEtapes* AProgression);

  Integer FCptData = 0;
  IProgressionEtapes* FProgression = nullptr;
  Integer FPositionMontree = 0;
  Integer FNombreTuple = -1;
};

}  // namespace qv
