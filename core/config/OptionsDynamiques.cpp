/*
 * Keeps named options in two property trees, one for current values and one for defaults, and
 * moves values between them, the live record and an XML file. BindOptions drives both directions:
 * Initialiser empties the trees and fills them from the record, Valider pushes the current values
 * back into it. Listing and editing address an option by its rank in the current-values tree and
 * change only that tree, so an edit reaches the record through Valider and the file through
 * ToFile. Two process-wide callbacks decide whether a file is read and where its refusal is
 * reported.
 */
#include "core/config/OptionsDynamiques.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/config/Registre.h"
#include "core/base/ResourceString.h"
#include "core/config/SauvegardeurXML.h"
#include "core/base/Unicode.h"
#include "core/config/Xml.h"

namespace qv {

QV_RESOURCESTRING(SOptionsQuestionLecture,
                  u"Voulez-vous lire le fichier xml (%s) d'options alors que le logiciel a été compilé en mode release\r\n"
                  u"et que le fichier xml ne contient pas forcément les options de production ?")
QV_RESOURCESTRING(SOptionsFichierRefuse, u"Le fichier d'options \"%s\" n'a pas pu être lu ; il est supprimé : %s")
QV_RESOURCESTRING(SOptionsModification, u"Modification de %s (%s)")

namespace {

namespace fs = std::filesystem;
using TP = TProprietes;
using TV = TProprietes::TypeValeurProp;

// Option files are small; anything larger is refused before it is read.
constexpr size_t CTailleMaxFichierOptions = 4 * 1024 * 1024;

// Indexed directly by TypeProp in GetTypeOptionNumero, so the order must follow the type constants
// of TProprietes. A new type needs its name here, or its slot would be a null pointer.
constexpr const char16_t* CNomsTypes[TP::NbTypesProp] = {
    u"Integer", u"Cardinal", u"Int64", u"Extended", u"STRING", u"Boolean", u"Proprietes", u"Set", u"Blob", u"TDateTime",
};

// A function-local static is built on first use, so a callback can be installed even during the
// initialisation of other globals. It starts empty, which FromFile takes as permission to read.
TOptionsWrapper::TConfirmationLecture& Confirmation() {
  static TOptionsWrapper::TConfirmationLecture LConfirmation;
  return LConfirmation;
}

TOptionsWrapper::TSignalementErreur& Signalement() {
  static TOptionsWrapper::TSignalementErreur LSignalement;
  return LSignalement;
}


// The date part in the short date format (dd/mm/yyyy with the regional separator); a value that
// is no date is shown as a number.
String DateCourte(TDateTime AValeur) {
  Word Annee, Mois, Jour;
  // DecodeDate raises EConvertError for a value outside the dates it can split; the general number
  // format then still gives the user something to see. With '/' as separator, 5 March 2024 gives
  // 05/03/2024, and any time of day is dropped.
  try {
    DecodeDate(AValeur, Annee, Mois, Jour);
  } catch (const EConvertError&) {
    return FormaterFlottantGeneral(AValeur);
  }
  const String Sep(1, FormatSettings().DateSeparator);
  return Format(u"%.2d%s%.2d%s%.4d", {Jour, Sep, Mois, Sep, Annee});
}

}  // namespace


// ---------------------------------------------------------------------------------------------

TOptionsWrapper::TOptionsWrapper()
    : FValeurOptions(std::make_unique<TProprietes>()), FValeursParDefaut(std::make_unique<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper() = default;

// Appends without looking for an earlier entry. Since Info returns the first match, binding the
// same path twice keeps showing the first description until Vider clears the list.
void TOptionsWrapper::AjouterInfo(StringView APathProp, StringView ADescr, StringView AType,
                                  const TInfosEnumeration* AInfos) {
  auto Info = std::make_unique<TAutreInfo>();
  Info->Description = String(ADescr);
  Info->StrDuType = String(AType);
  if (AInfos) Info->ListeEnum = AInfos->Valeurs;
  FAutresInfos.emplace_back(String(APathProp), std::move(Info));
}

const TAutreInfo* TOptionsWrapper::Info(StringView APathProp) const {
  // Paths are matched by the property-name comparison rather than by ==, so two spellings it
  // treats as equal find the same entry.
  for (const auto& [Chemin, Info] : FAutresInfos)
    if (ComparerNomsProprietes(Chemin, APathProp) == 0) return Info.get();
  return nullptr;
}

// AValDef is taken by value because Lier needs a variable it can refer to, even when it only
// writes that variable into the tree. The defaults tree is filled in the mlInitWrapper pass alone;
// validating leaves it untouched.
template <class T>
void TOptionsWrapper::BindValeur(StringView APathProp, T& AVal, T AValDef, StringView ADescr, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    FValeurOptions->Lier(APathProp, AVal, TP::sEcrire);
    FValeursParDefaut->Lier(APathProp, AValDef, TP::sEcrire);
    AjouterInfo(APathProp, ADescr, {}, nullptr);
  } else {
    FValeurOptions->Lier(APathProp, AVal, TP::sLire);
  }
}

void TOptionsWrapper::Bind(StringView APathProp, Integer& AVal, Integer AValDef, StringView ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(StringView APathProp, Cardinal& AVal, Cardinal AValDef, StringView ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(StringView APathProp, Int64& AVal, Int64 AValDef, StringView ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(StringView APathProp, long double& AVal, long double AValDef, StringView ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(StringView APathProp, TDateTime& AVal, TDateTime AValDef, StringView ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(StringView APathProp, String& AVal, const String& AValDef, StringView ADescr,
                           TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}
void TOptionsWrapper::Bind(StringView APathProp, Boolean& AVal, Boolean AValDef, StringView ADescr, TypeModeLiaison AMode) {
  BindValeur(APathProp, AVal, AValDef, ADescr, AMode);
}

void TOptionsWrapper::Bind(StringView APathProp, std::unique_ptr<TProprietes>& AVal, const TProprietes* AValDef,
                           StringView ADescr, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    FValeurOptions->Ajouter(APathProp, TV::DepuisProprietes(AVal ? AVal->CreerCopie() : nullptr));
    FValeursParDefaut->Ajouter(APathProp, TV::DepuisProprietes(AValDef ? AValDef->CreerCopie() : nullptr));
    AjouterInfo(APathProp, ADescr, {}, nullptr);
  } else {
    TV V;
    // When the path is absent from the tree, AVal keeps the sub-tree it already owns.
    if (FValeurOptions->Chercher(APathProp, V)) AVal = V.VersProprietes()->CreerCopie();
  }
}

void TOptionsWrapper::BindEnum(StringView APathProp, Byte& AVal, Byte AValDef, StringView ADescr,
                               const TInfosEnumeration* AInfos, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    FValeurOptions->LierEnum(APathProp, AVal, TP::sEcrire);
    FValeursParDefaut->LierEnum(APathProp, AValDef, TP::sEcrire);
    // Without AInfos the type name stays empty, so the option is listed under its stored type's
    // name and its value as a bare ordinal.
    AjouterInfo(APathProp, ADescr, AInfos ? StringView(AInfos->Nom) : StringView(), AInfos);
  } else {
    FValeurOptions->LierEnum(APathProp, AVal, TP::sLire);
  }
}

void TOptionsWrapper::BindSet(StringView APathProp, void* AVal, const void* AValDef, StringView ADescr, Integer ATaille,
                              StringView ANomType, const TInfosEnumeration* AInfosElements, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    FValeurOptions->LierSet(APathProp, AVal, ATaille, TP::sEcrire);
    // The default is const, so it is added as a plain value instead of going through LierSet,
    // which can also write to the variable it is given.
    FValeursParDefaut->AjouterSet(APathProp, AValDef, ATaille);
    AjouterInfo(APathProp, ADescr, ANomType, AInfosElements);
  } else {
    FValeurOptions->LierSet(APathProp, AVal, ATaille, TP::sLire);
  }
}

void TOptionsWrapper::AddSubTree(StringView ANomClef) {
  for (TProprietes* P : {FValeurOptions.get(), FValeursParDefaut.get()})
    if (!P->ProprieteExiste(ANomClef)) P->Ajouter(ANomClef, TV::DepuisProprietes(nullptr));
}

// The trees and the descriptions are emptied together; a description left behind would hide the
// one recorded by the next binding pass.
void TOptionsWrapper::Vider() {
  FValeurOptions->Vider();
  FValeursParDefaut->Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  BindOptions(mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(mlValidWrapper); }

Integer TOptionsWrapper::GetNbOptions() const {
  Integer N = 0;
  for (auto E = FValeurOptions->GetEnumerator(); E->MoveNext();) ++N;
  return N;
}

// Walks the tree from the start on each call, so a rank holds only while the tree's content is
// unchanged. For a negative rank or one past the end, APath comes back empty and AValeur is left
// as the caller passed it.
void TOptionsWrapper::GetOptionNumero(Integer ANumero, String& APath, TV& AValeur) const {
  APath.clear();
  Integer I = 0;
  for (auto E = FValeurOptions->GetEnumerator(); E->MoveNext(); ++I)
    if (I == ANumero) {
      TP::TypeCoupleEnumere C = E->GetCurrent();
      APath = std::move(C.PathProp);
      AValeur = std::move(C.ValeurProp);
      return;
    }
}

String TOptionsWrapper::GetIdentifiantOptionNumero(Integer ANumero) const {
  String Chemin;
  TV V;
  GetOptionNumero(ANumero, Chemin, V);
  return Chemin;
}

String TOptionsWrapper::GetDescriptionOptionNumero(Integer ANumero) const {
  const TAutreInfo* I = Info(GetIdentifiantOptionNumero(ANumero));
  return I ? I->Description : String();
}

Boolean TOptionsWrapper::EstValeurParDefautOptionNumero(Integer ANumero) const {
  String Chemin;
  TV V;
  GetOptionNumero(ANumero, Chemin, V);
  TV Defaut = FValeursParDefaut->GetAvecException(Chemin);
  return TV::EstEgal(V, Defaut);
}

String TOptionsWrapper::GetTypeOptionNumero(Integer ANumero) const {
  String Chemin;
  TV V;
  GetOptionNumero(ANumero, Chemin, V);
  const TAutreInfo* I = Info(Chemin);
  // The recorded enumeration or set name wins over the storage type: an enumeration is held as an
  // integer and would otherwise be listed as Integer.
  if (I && !I->StrDuType.empty()) return I->StrDuType;
  return CNomsTypes[V.TypeProp];
}

String TOptionsWrapper::GetValeurOptionNumero(Integer ANumero) const {
  String Chemin;
  TV V;
  GetOptionNumero(ANumero, Chemin, V);
  const TAutreInfo* I = Info(Chemin);
  const std::vector<String> Noms = I ? I->ListeEnum : std::vector<String>();
  switch (V.TypeProp) {
    case TP::tvInteger:
      // Names exist only for enumerations, so a plain integer falls through to its digits. With
      // three names, ordinal 1 shows the second name, while 3 or -1 is shown as a number; the sign
      // test must come before the cast to size_t.
      if (V.VInteger >= 0 && static_cast<size_t>(V.VInteger) < Noms.size()) return Noms[static_cast<size_t>(V.VInteger)];
      return IntToStr(V.VInteger);
    case TP::tvCardinal: return IntToStr(V.VCardinal);
    case TP::tvInt64: return IntToStr(V.VInt64);
    // Narrowing to double affects the displayed text only; the tree keeps the long double.
    case TP::tvExtended: return FormaterFlottantGeneral(static_cast<double>(V.VExtended), 15);
    case TP::tvString: return V.VersString();
    case TP::tvBoolean: return V.VBoolean ? u"TRUE" : u"FALSE";
    case TP::tvProprietes: return u"...";
    case TP::tvSet: {
      String R;
      if (Noms.empty()) {
        TEncodageSetOf::EncoderSetOfEnCHaine(R, V.VSet);
        return R;
      }
      R = u"[";
      bool Premier = true;
      // 256 members cover the largest set, 32 bytes of 8 bits. Member 10 is bit 2 of byte 1, since
      // 10 >> 3 is 1 and 10 & 7 is 2. With names A, B, C and a first byte of 5, bits 0 and 2 are
      // set and the text is [A, C]; a member beyond the names appears as its number.
      for (size_t N = 0; N < 256; ++N) {
        if (!((V.VSet[N >> 3] >> (N & 7)) & 1)) continue;
        if (!Premier) R += u", ";
        Premier = false;
        R += N < Noms.size() ? Noms[N] : IntToStr(static_cast<long long>(N));
      }
      return R + u"]";
    }
    case TP::tvBlob: return u"Blob";
    case TP::tvTDateTime: return DateCourte(V.VTDateTime);
  }
  return {};
}

Boolean TOptionsWrapper::EditerOptionNumero(Integer ANumero, void* AParent) {
  String Chemin;
  TV V;
  GetOptionNumero(ANumero, Chemin, V);
  if (Chemin.empty()) return true;
  if (V.TypeProp == TP::tvBoolean) {
    // Only the tree changes here; the live record keeps the old value until Valider runs.
    FValeurOptions->Affecter(Chemin, TV::DepuisBoolean(!V.VBoolean));
  } else if (FOptionSaisiesDiverses) {
    const TAutreInfo* I = Info(Chemin);
    const String Titre = Texte(SOptionsModification, {Chemin, GetTypeOptionNumero(ANumero)});
    // The editor works on the local copy V, so a cancelled entry leaves the tree as it was.
    if (FOptionSaisiesDiverses->SaisirValeur(V, Titre, I ? I->ListeEnum : std::vector<String>(), AParent))
      FValeurOptions->Affecter(Chemin, V);
  }
  return true;
}

Boolean TOptionsWrapper::AffecterValeurParDefautAOptionNumero(Integer ANumero) {
  const String Chemin = GetIdentifiantOptionNumero(ANumero);
  FValeurOptions->Affecter(Chemin, FValeursParDefaut->GetAvecException(Chemin));
  return true;
}

String TOptionsWrapper::DossierOptions() {
  const char* Reglage = std::getenv("QV_DOSSIER_OPTIONS");
  // A variable that is set but empty counts as unset, which also keeps back() below from being
  // called on an empty string.
  if (Reglage && *Reglage) {
    String Dossier = Utf8VersString(Reglage);
    // FichierSauvegarde appends the file name directly, so "conf" must become "conf/" first.
    if (Dossier.back() != u'/') Dossier.push_back(u'/');
    return Dossier;
  }
  const String& Programme = RepertoireApplication();
  return Programme.empty() ? String(u"./") : Programme;
}

String TOptionsWrapper::FichierSauvegarde() const { return DossierOptions() + FNomOptions + u".xml"; }

void TOptionsWrapper::FromFile() {
  const String Nom = FichierSauvegarde();
  std::error_code Erreur;
  // With an error code, exists does not throw on a file system error but returns false, and the
  // record then keeps its values as if there were no file.
  if (!fs::exists(fs::path(StringVersUtf8(Nom)), Erreur)) return;
  const String Question = Texte(SOptionsQuestionLecture, {NomClasse()});
  // The callback is tested first because calling an empty std::function throws.
  if (Confirmation() && !Confirmation()(Question)) return;
  String Raison;
  try {
    TDocumentXml Document = TDocumentXml::ChargerFichier(Nom, CTailleMaxFichierOptions);
    TSauvegardeurXML::LireXML(*FValeurOptions, Document.Racine());
    // Valider stays inside the try block, so a value that cannot be carried into the record also
    // leads to the file's refusal.
    Valider();
    return;
  } catch (const Exception& E) {
    Raison = E.Message();
  } catch (const std::exception& E) {
    Raison = Utf8VersString(E.what());
  }
  const String Message = Texte(SOptionsFichierRefuse, {Nom, Raison});
  if (Signalement())
    Signalement()(Message);
  else
    std::fprintf(stderr, "%s\n", StringVersUtf8(Message).c_str());
  // Removing the refused file keeps the next start from failing on it again.
  DeleteFile();
}

void TOptionsWrapper::ToFile() {
  TDocumentXml Document(u"Options");
  // Saves the tree, not the live record: a change made directly in the record is written only if
  // Initialiser has run since.
  TSauvegardeurXML::EcrireXML(*FValeurOptions, Document.Racine());
  Document.EnregistrerFichier(FichierSauvegarde());
}

Boolean TOptionsWrapper::DeleteFile() {
  std::error_code Erreur;
  // A link is removed as a link, whatever it points to.
  return fs::remove(fs::path(StringVersUtf8(FichierSauvegarde())), Erreur);
}

// Passing an empty function restores reading without a question.
void TOptionsWrapper::DefinirConfirmationLecture(TConfirmationLecture AConfirmation) {
  Confirmation() = std::move(AConfirmation);
}

void TOptionsWrapper::DefinirSignalementErreur(TSignalementErreur ASignalement) {
  Signalement() = std::move(ASignalement);
}

}  // namespace qv
