// The standard kinds of import fields and the status exceptions of their values.
//
// Each kind reads one text (SetFrom), holds it typed, writes it back (StrValeur) and tells
// whether a value was given. A faulty value is either corrected on the spot (auto-correction)
// or reported by a status exception that says what the correction would be (FSolution). Numbers
// and dates are read and written under the conventions of the format options
// (TConventionsImport), never under a setting of the process.
#pragma once

#include <limits>
#include <memory>

#include "imports/engine/ImportExportGenerique.h"

namespace qv {

enum TypeSolutionErreurImportation : Byte {
  SEI_OK,
  SEI_Modification,
  SEI_AIgnorer,
  SEI_ValeurDefaut,
  SEI_PasDeSolution,
  SEI_ImportImpossible,
};

// ---- Status exceptions -----------------------------------------------------------------------

class EExceptionImportStatut : public EExceptionImportExport {
  QV_EXCEPTION_MEMBRES(EExceptionImportStatut, EExceptionImportExport)
 public:
  EExceptionImportStatut(TypeSolutionErreurImportation ASolution, String AValeur, String AMessage)
      : EExceptionImportExport(std::move(AMessage)), FSolution(ASolution), FValeur(std::move(AValeur)) {}
  TypeSolutionErreurImportation FSolution;
  String FValeur;
};

#define QV_EXCEPTION_STATUT(ENom)                          \
  class ENom : public EExceptionImportStatut {             \
    QV_EXCEPTION_MEMBRES(ENom, EExceptionImportStatut)     \
  };

QV_EXCEPTION_STATUT(EExceptionImportExportTrim)
QV_EXCEPTION_STATUT(EExceptionImportExportChaineObligatoireVide)
QV_EXCEPTION_STATUT(EExceptionImportExportChaineVide)
QV_EXCEPTION_STATUT(EExceptionImportExportCaractereIncorrect)
QV_EXCEPTION_STATUT(EExceptionImportExportEnumere)
QV_EXCEPTION_STATUT(EExceptionImportExportDureeIncorrecte)
QV_EXCEPTION_STATUT(EExceptionImportExportChampsMultiples)
QV_EXCEPTION_STATUT(EExceptionImportExportFormatDate)
QV_EXCEPTION_STATUT(EExceptionImportExportFormatEntier)
QV_EXCEPTION_STATUT(EExceptionImportExportFormatDouble)

class EExceptionImportExportChaineTropLongue : public EExceptionImportStatut {
  QV_EXCEPTION_MEMBRES(EExceptionImportExportChaineTropLongue, EExceptionImportStatut)
 public:
  EExceptionImportExportChaineTropLongue(String AValeur, Integer ALongueurMax);
  Integer FLongueurMax = 0;
};

class EExceptionImportExportChaineTropCourte : public EExceptionImportStatut {
  QV_EXCEPTION_MEMBRES(EExceptionImportExportChaineTropCourte, EExceptionImportStatut)
 public:
  EExceptionImportExportChaineTropCourte(String AValeur, Integer ALongueurMin);
  Integer FLongueurMin = 0;
};

// At least one bound is given; an absent bound is an empty text.
class EExceptionImportExportHorsBornes : public EExceptionImportStatut {
  QV_EXCEPTION_MEMBRES(EExceptionImportExportHorsBornes, EExceptionImportStatut)
 public:
  EExceptionImportExportHorsBornes(TypeSolutionErreurImportation ASolution, String AValMin, String AValMax, String AValeur);
  String FValMax;
  String FValMin;
};

class EExceptionImportExportDureeMultiplePasHoraire : public EExceptionImportStatut {
  QV_EXCEPTION_MEMBRES(EExceptionImportExportDureeMultiplePasHoraire, EExceptionImportStatut)
 public:
  EExceptionImportExportDureeMultiplePasHoraire(TypeSolutionErreurImportation ASolution, String AValeur, String APasHoraire);
  String FPasHoraire;
};

// The messages' line break.
inline constexpr StringView SautLigneImport = u"\r\n";

// The constructors of the status exceptions that the kinds raise, with their messages.
EExceptionImportExportTrim ExceptionTrim(StringView ATexte);
EExceptionImportExportChaineObligatoireVide ExceptionChaineObligatoireVide(StringView ANomChamp);
EExceptionImportExportChaineVide ExceptionChaineVide(StringView ANomChamp);
EExceptionImportExportCaractereIncorrect ExceptionCaractereIncorrect(StringView ATexte);
// AValeurs the allowed values, as the list the message shows.
EExceptionImportExportEnumere ExceptionEnumere(const std::vector<String>& AValeurs);
EExceptionImportExportDureeIncorrecte ExceptionDureeIncorrecte(TypeSolutionErreurImportation ASolution, StringView AValeur,
                                                               WideChar ASeparateurDecimal);
EExceptionImportExportFormatDate ExceptionFormatDate(StringView ATexte, const TConventionsImport& AConventions);
EExceptionImportExportFormatEntier ExceptionFormatEntier(StringView ATexte);
EExceptionImportExportFormatDouble ExceptionFormatDouble(StringView ATexte);

// Dates and reals as text under the conventions, and back.
String DateEnTexteImport(TDateTime ADate, const TConventionsImport& AConventions);
Boolean EssayerDateImport(StringView ATexte, const TConventionsImport& AConventions, TDateTime& ADate);
String ReelEnTexteImport(double AValeur, const TConventionsImport& AConventions);

// ---- Kinds -----------------------------------------------------------------------------------

class TChampImportInteger : public TChampImport {
 public:
  using TChampImport::TChampImport;
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String StrValeur(const TConventionsImport& AConventions) const override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override { return FVal != FValDefaut; }
  virtual Boolean LaValeurEstChangee(Integer& AOldValue, Boolean ASSIOldVide);

  Integer FVal = 0;
  Integer FValDefaut = 0;
  Integer FValMin = std::numeric_limits<Integer>::min();
  Integer FValMax = std::numeric_limits<Integer>::max();
};

class TChampImportString : public TChampImport {
 public:
  TChampImportString(String ANom, Boolean AObligatoire) : TChampImport(std::move(ANom), AObligatoire) {}
  TChampImportString(String ANom, Boolean AObligatoire, Integer ALgMax) : TChampImportString(std::move(ANom), AObligatoire) {
    FLongueurMax = ALgMax;
  }
  TChampImportString(String ANom, Boolean AObligatoire, Integer ALgMax, Integer ALgMin)
      : TChampImportString(std::move(ANom), AObligatoire, ALgMax) {
    FLongueurMin = ALgMin;
  }
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String StrValeur(const TConventionsImport& AConventions) const override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override { return FVal != FValDefaut; }
  virtual Boolean LaValeurEstChangee(String& AOldValue, Boolean ASSIOldVide);

  String FVal;
  Boolean FAccepterChaineVide = true;
  Integer FLongueurMax = -1;
  Integer FLongueurMin = -1;
  String FValDefaut;
  Boolean FTrim = true;

 protected:
  // The string rules over FVal (VerifierVide, then the blanks and the lengths).
  void AppliquerReglesChaine(Boolean AAutoCorrection);
  void VerifierVide(Boolean AAutoCorrection);
};

class TChampImportDouble : public TChampImport {
 public:
  using TChampImport::TChampImport;
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String StrValeur(const TConventionsImport& AConventions) const override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override { return FVal != FValDefaut; }
  virtual Boolean LaValeurEstChangee(double& AOldValue, Boolean ASSIOldVide);

  double FVal = 0;
  double FValDefaut = 0;
  double FValMax = 0;
};

class TChampImportDate : public TChampImport {
 public:
  using TChampImport::TChampImport;
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String StrValeur(const TConventionsImport& AConventions) const override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override { return FVal > 0 && FVal != FValDefaut; }
  virtual Boolean LaValeurEstChangee(TDateTime& AOldValue, Boolean ASSIOldVide);

  TDateTime FVal = 0;
  TDateTime FValDefaut = 0;
  TDateTime FValMin = -1;
  TDateTime FValMax = -1;
};

class TChampImportListe : public TChampImport {
 public:
  TChampImportListe(String ANom, Boolean AObligatoire) : TChampImport(std::move(ANom), AObligatoire) {}
  TChampImportListe(String ANom, Boolean AObligatoire, Integer ALgMax) : TChampImportListe(std::move(ANom), AObligatoire) {
    FTailleMax = ALgMax;
  }
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String StrValeur(const TConventionsImport& AConventions) const override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override { return FVal.Count() > 0; }
  Integer NbValeurs() const { return FVal.Count(); }
  // Trimmed; empty outside the list.
  String GetValeur(Integer APosition) const;

  Integer FTailleMax = 0;
  Boolean FAvecBlancAutorise = true;
  TypeListeString FVal;
  WideChar FSeparateur = u';';
};

// An allowed value of an enumerated field and the object it stands for (owned by the field).
struct TValeurEnumeree {
  String FValeur;
  std::shared_ptr<TObjetImportExport> FObjet;
};

class TChampImportEnumere : public TChampImportString {
 public:
  using TChampImportString::TChampImportString;
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  Boolean ValeurEstRenseignee() const override { return Position(FVal) >= 0; }
  TObjetImportExport* ValeurObjet() const;

  std::vector<TValeurEnumeree> FListeValeurs;

 private:
  Integer Position(StringView AValeur) const;
};

class TChampImportBoolean : public TChampImport {
 public:
  TChampImportBoolean(String ANom, Boolean AObligatoire);
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String StrValeur(const TConventionsImport& AConventions) const override;
  void InitialiserValeur() override;
  Boolean ValeurEstRenseignee() const override { return true; }
  virtual Boolean LaValeurEstChangee(Boolean& AOldValue, Boolean ASSIOldVide);

  Boolean FVal = false;
  Boolean FValDefaut = false;
  std::vector<std::pair<String, Boolean>> FListeValeurs;
};

// True means female.
class TChampImportSexe : public TChampImportBoolean {
 public:
  TChampImportSexe(String ANom, Boolean AObligatoire);
  using TChampImport::StrValeur;
  String StrValeur(const TConventionsImport& AConventions) const override;
};

class TChampImportTelephone : public TChampImportString {
 public:
  using TChampImportString::TChampImportString;
  using TChampImport::StrValeur;
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
};

class TChampImportMulti : public TChampImportString {
 public:
  using TChampImportString::TChampImportString;
  using TChampImport::StrValeur;
  void InitSousChamps(WideChar AMultiSepare, std::vector<String> ALibelles, std::vector<Integer> ATailles);
  void SetFrom(String& AVal, const TOptionsFormatImportExport& AFormat, Boolean AAutoCorrection) override;
  String GetValeurSousChamp(Integer APosition) const;

  std::vector<String> FValeurs;
  WideChar FMultiSepare = u'/';
  std::vector<String> FArrayLibelle;
  std::vector<Integer> FArrayTaille;
};

// Several source columns may feed it; with more than one, each column fills a list of its own.
class TChampImportFamille : public TChampImportListe {
 public:
  using TChampImportListe::TChampImportListe;
  Boolean AutoriseAssociationMultiple() const override { return true; }
  Boolean ValeurEstRenseignee() const override { return FVal.Count() > 0 || EstComposite(); }
  void InitialiserImport(TCorrespondanceImport& ACorresp);
  // ARessource: the number of the record the values file.
  void CreerEtAssocierFamilles(Cardinal ARessource);
  virtual void AssocierFamille(StringView AValeur, Cardinal ARessource) = 0;
  // "<Famille> Sous-famille": both trimmed (the sub-family at most 255 characters); a text not
  // starting so is a sub-family alone.
  static void DecomposerFamille(StringView AValeur, String& AFamille, String& ASousFamille);

  Integer FNbCreationFamille = 0;
  Integer FNbCreationSousFamille = 0;
  String FNomSousChamp;
};

}  // namespace qv
