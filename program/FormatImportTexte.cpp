/*
 * Moves the import command's options to and from a format file, a property tree with general
 * settings and one sub-tree of columns per table. TVueApercuCommande stands in for the dialog's
 * view: on reading it holds the raw settings until they are checked, on writing it supplies the
 * command's own. Reading replaces the caller's columns with the file's, and
 * FusionnerColonnesImportTexte then lets a command line's columns win over them. Writing first
 * loads a file already there, so that only the table concerned is rebuilt.
 */
#include "program/FormatImportTexte.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/SauvegardeurProprietes.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/engine/ImportExportSauvegardeFormat.h"
#include "imports/engine/ImportExportTxt.h"
#include "imports/engine/VltImportExportOptions.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SFormatIllisible, u"Le format d'import %s ne peut être lu : %s")
QV_RESOURCESTRING(SFormatSeparateur, u"séparateur de champs invalide (code %d)")
QV_RESOURCESTRING(SFormatSeparateurListe, u"séparateur de valeurs multiples invalide (code %d)")
QV_RESOURCESTRING(SFormatEntete, u"nombre de lignes d'en-tête invalide (%d)")
QV_RESOURCESTRING(SFormatTropDeColonnes, u"plus de %d colonnes")
QV_RESOURCESTRING(SFormatNonEcrit, u"Le format d'import %s n'a pu être écrit : %s")

using TV = TProprietes::TypeValeurProp;

// The most columns a text source cuts a line into.
constexpr Integer CColonnesMaxFormat = 1024;
// The most header lines the command line takes (--entete, four digits).
constexpr Integer CEnteteMaxFormat = 9999;

// The command's settings as the preview's view of the dialog keeps them in "GENERAL".
class TVueApercuCommande final : public TVueApercuFormat {
 public:
  explicit TVueApercuCommande(TOptionsImportTexte& AOptions) : FOptions(AOptions) {}

  void LireOptions(const TProprietes& A) override {
    // Values go to the view's own fields and not to FOptions, since they may still be out of
    // range. A missing SEPARATEUR gives 9, the tab, not the command's comma.
    FAvecEntete = A.Get(u"AVECENTETE", true);
    FLignesEntete = A.Get(u"LIGNESENTETE", Integer(1));
    FSeparateur = A.Get(u"SEPARATEUR", Integer(9));
    TOptionsFormatImportVLT Options;
    Options.LireOptions(A);
    FSeparateurListe = Options.FSeparateurListe;
  }
  void EcrireOptions(TProprietes& A) const override {
    // No header is kept as false with a line count of 1, which LireFormatImportTexte turns back
    // into Entete 0; Entete 3 is kept as true and 3.
    A.Affecter(u"AVECENTETE", TV::DepuisBoolean(FOptions.Entete > 0));
    A.Affecter(u"LIGNESENTETE", TV::DepuisInteger(std::max<Integer>(FOptions.Entete, 1)));
    // The separator is kept as its character code, 44 for a comma.
    A.Affecter(u"SEPARATEUR", TV::DepuisInteger(FOptions.Separateur));
    A.Affecter(u"TOUTVOIR", TV::DepuisBoolean(false));
    TOptionsFormatImportVLT Options;
    Options.FSeparateurListe = FOptions.SeparateurListe;
    Options.EcrireOptions(A);
  }
  void LireOptionsTable(const TProprietes&, StringView) override {}
  void EcrireOptionsTable(TProprietes&, StringView) const override {}
  const TEncoding* Encodage() const override { return FOptions.Encodage; }
  // Kept apart from FOptions.Encodage: when the reading defines no encoding, FEncodage stays null
  // and the command's default applies.
  void DefinirEncodage(const TEncoding* AEncodage) override { FEncodage = AEncodage; }

  // What was read, checked before it replaces the command's settings.
  Boolean FAvecEntete = true;
  Integer FLignesEntete = 1;
  Integer FSeparateur = 9;
  Integer FSeparateurListe = u',';
  const TEncoding* FEncodage = nullptr;

 private:
  TOptionsImportTexte& FOptions;
};

// The table's name as the product declares it (the format's sub-tree), or as given.
String NomTableFormat(const String& ATable) {
  // The sub-tree's name must not depend on the case typed by the operator, or one table could get
  // two sub-trees.
  for (const String& Nom : NomsTablesImportTexte())
    if (MemesMajusculesFr(Nom, ATable)) return Nom;
  return ATable;
}

// A column's name: its number from 1, written without sign nor leading zero; 0 otherwise.
Integer NumeroColonneFormat(const String& ANom) {
  // Column names share the sub-tree with other properties such as "DernierFichier", which must
  // give 0. "12" gives 1, then 1 * 10 + 2 = 12, while "012" and "+1" give 0. Four digits at most
  // keep the sum from overflowing.
  if (ANom.empty() || ANom.size() > 4 || ANom[0] == u'0' || ANom.find_first_not_of(u"0123456789") != String::npos) return 0;
  Integer N = 0;
  for (char16_t C : ANom) N = N * 10 + (C - u'0');
  return N;
}

// The field a format names: its name, the last one of a path.
String NomChampFormat(const String& AChamp) {
  // "A~B~C" gives "C"; a name without a tilde is returned whole.
  const size_t Tilde = AChamp.rfind(u'~');
  return Tilde == String::npos ? AChamp : AChamp.substr(Tilde + 1);
}

// The upper bound makes the later cast to WideChar lossless; below the space only the tab is
// accepted.
bool SeparateurFormatAccepte(Integer ACode) { return ACode == u'\t' || (ACode >= u' ' && ACode <= 0xFFFF); }

}  // namespace

void LireFormatImportTexte(const String& AFichier, TOptionsImportTexte& AOptions) {
  TImportExportSauvegardeFormat Format;
  // All the work is done on this copy, so an exception at any check leaves AOptions as the caller
  // gave it.
  TOptionsImportTexte Lues = AOptions;
  TVueApercuCommande Vue(Lues);
  if (TRef<IErreurStatut> E = Format.LireLesParametresDImport(AFichier, nullptr, &Vue, nullptr, true))
    throw Exception(Texte(SFormatIllisible, {AFichier, E->GetMessage()}));
  const auto Refuser = [&](const String& ARaison) { throw Exception(Texte(SFormatIllisible, {AFichier, ARaison})); };
  if (!SeparateurFormatAccepte(Vue.FSeparateur)) Refuser(Texte(SFormatSeparateur, {Vue.FSeparateur}));
  if (Vue.FSeparateurListe < u' ') Refuser(Texte(SFormatSeparateurListe, {Vue.FSeparateurListe}));
  // The count is checked only when a header is announced, being ignored otherwise; 0 passes and
  // means no header.
  if (Vue.FAvecEntete && (Vue.FLignesEntete < 0 || Vue.FLignesEntete > CEnteteMaxFormat)) Refuser(Texte(SFormatEntete, {Vue.FLignesEntete}));
  Lues.Separateur = static_cast<WideChar>(Vue.FSeparateur);
  Lues.SeparateurListe = static_cast<WideChar>(Vue.FSeparateurListe);
  Lues.Entete = Vue.FAvecEntete ? Vue.FLignesEntete : 0;
  Lues.Encodage = Vue.FEncodage;

  // Cleared even when the file has no sub-tree for this table, so the caller's columns never
  // survive a reading.
  Lues.Colonnes.clear();
  if (const TProprietes* Table = Format.Proprietes().Get(NomTableFormat(AOptions.Table), static_cast<TProprietes*>(nullptr))) {
    for (Integer I = 0; I < Table->NbProprietes(); ++I) {
      String Nom;
      TV Valeur;
      Table->GetPropNumero(I, Nom, Valeur);
      const Integer Colonne = NumeroColonneFormat(Nom);
      // Skips what is not a column mapped to a field: another property's name, a value that is not
      // text, or an empty text.
      if (Colonne == 0 || Valeur.TypeProp != TProprietes::tvString || Valeur.VersString().empty()) continue;
      if (Colonne > CColonnesMaxFormat) Refuser(Texte(SFormatTropDeColonnes, {CColonnesMaxFormat}));
      Lues.Colonnes.emplace_back(Colonne, Valeur.VersString());
    }
    // Puts the columns in numeric order, which the order of the properties need not follow.
    std::sort(Lues.Colonnes.begin(), Lues.Colonnes.end());
  }
  AOptions = std::move(Lues);
}

void FusionnerColonnesImportTexte(std::vector<std::pair<Integer, String>>& AColonnes,
                                  const std::vector<std::pair<Integer, String>>& ACommande) {
  // A format's column goes when the command line uses its number or its field, compared by last
  // name without regard to case. With 1=NOM and 2=PRENOM in the format and 2=NOM in the command,
  // both go and only 2=NOM remains. This keeps a field from being fed by two columns.
  std::erase_if(AColonnes, [&](const std::pair<Integer, String>& AFormat) {
    return std::any_of(ACommande.begin(), ACommande.end(), [&](const std::pair<Integer, String>& C) {
      return C.first == AFormat.first || MemesMajusculesFr(NomChampFormat(C.second), NomChampFormat(AFormat.second));
    });
  });
  AColonnes.insert(AColonnes.end(), ACommande.begin(), ACommande.end());
}

void EcrireFormatImportTexte(const String& AFichier, const TOptionsImportTexte& AOptions) {
  TImportExportSauvegardeFormat Format;
  // The other tables of a format file already there are kept; a file there that is not a
  // format is not replaced.
  if (TPath::Exists(AFichier))
    if (TRef<IErreurStatut> E = Format.LireLesParametresDImport(AFichier, nullptr, nullptr, nullptr, true))
      throw Exception(Texte(SFormatNonEcrit, {AFichier, E->GetMessage()}));
  const String Nom = NomTableFormat(AOptions.Table);
  TProprietes& Racine = Format.Proprietes();
  // Creates the sub-tree when the file had none, since the next line dereferences what Get
  // returns.
  if (!Racine.Get(Nom, static_cast<TProprietes*>(nullptr))) Racine.Affecter(Nom, TV::DepuisProprietes(nullptr));
  TProprietes& Table = *Racine.Get(Nom, static_cast<TProprietes*>(nullptr));
  // Without this, columns of an earlier mapping absent from the new one would stay in the file.
  Table.Vider();
  // Only the field's last name is written, so a path given on the command line is not found again
  // on reading.
  for (const auto& [Colonne, Champ] : AOptions.Colonnes) Table.Affecter(IntToStr(Colonne), TV::DepuisString(NomChampFormat(Champ)));
  // "-" names the standard input and not a file, so an empty text is kept instead.
  Table.Affecter(u"DernierFichier", TV::DepuisString(AOptions.Fichier == u"-" ? String() : AOptions.Fichier));
  // The view takes a modifiable reference, which the const AOptions cannot give.
  TOptionsImportTexte Options = AOptions;
  TVueApercuCommande Vue(Options);
  if (TRef<IErreurStatut> E = Format.EcrireLesParametresDImport(AFichier, nullptr, &Vue, nullptr))
    throw Exception(Texte(SFormatNonEcrit, {AFichier, E->GetMessage()}));
}

}  // namespace qv
