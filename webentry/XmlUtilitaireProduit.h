// Typed values in a web entry's XML: an element whose attribute T is the value's type
// (TypeHttpVariable, in decimal) and whose one text node is the value's text; the readers and
// writers of the general types (TXmlUtilitaireProduit) and of marks and roundings
// (TXmlUtilitaireVlt, over the school base's texts of marks), and the codec of marks
// (THttpChaineVlt).
//
// The Boolean, Cardinal, real, string and date readers clear their value first; the week-set,
// set, mark and rounding readers leave it as it was when they read nothing. A reader answers
// false when the element is missing or reading raises; an element of another type reads as
// nothing with true. The mark and rounding readers answer true whatever the conversion does.
#pragma once

#include "core/objets/Domaine.h"
#include "core/systeme/HttpChaine.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/Type_Note.h"
#include "webentry/TypesSaisieHttp.h"
#include "webentry/XmlUtilitaire.h"

namespace qv {

class TBaseXiVlt;
class TRequetesVisuCalculMoyenne;

class TXmlUtilitaireProduit : public TXmlUtilitaire {
 public:
  // Element ANom with T = AType and one text node (empty when XML cannot hold the value).
  TNoeudXml CreerVariable(TNoeudXml APere, StringView ANom, TypeHttpVariable AType, StringView AValeur) const;
  TNoeudXml CreerCardinal(TNoeudXml APere, StringView ANom, Cardinal AValeur) const;
  TNoeudXml CreerBoolean(TNoeudXml APere, StringView ANom, Boolean AValeur) const;
  TNoeudXml CreerString(TNoeudXml APere, StringView ANom, StringView AValeur) const;
  TNoeudXml CreerColor(TNoeudXml APere, StringView ANom, TColor AValeur) const;
  // Nothing for a date of 0 or less: the parent is given back.
  TNoeudXml CreerDateTime(TNoeudXml APere, StringView ANom, TDateTime AValeur, Boolean AAvecHeure) const;
  TNoeudXml CreerDomaine(TNoeudXml APere, StringView ANom, const TypeDomaine& AValeur) const;
  TNoeudXml CreerChampsDeBits(TNoeudXml APere, StringView ANom, const TypeChampsDeBits& AValeur) const;
  TNoeudXml CreerDouble(TNoeudXml APere, StringView ANom, Double AValeur) const;
  TNoeudXml CreerEnsemble(TNoeudXml APere, StringView ANom, const TypeEnsembleHttp& AValeur, Integer ACount) const;
  TNoeudXml CreerUrl(TNoeudXml APere, StringView ANom, StringView ALibelle, StringView AAdresse) const;
  TNoeudXml CreerSetOf(TNoeudXml APere, StringView ANom, const void* AValeur, const TInfoType* AInfo) const;
  TNoeudXml CreerHtml(TNoeudXml APere, StringView ANom, StringView AValeur) const;
  // Element ANom with G when AGenre >= 0 and L when the label is not empty.
  TNoeudXml CreerNoeud(TNoeudXml ANoeud, StringView ANom, Integer AGenre, StringView ALibelle) const;
  // A = "1" on the child when AActif is false (whether it exists); nothing and false otherwise.
  Boolean SetActif(const TNoeudXml& ANoeud, StringView ANom, Boolean AActif) const;
  // A = the set's decimal text unless it is "0"; whether the child exists.
  Boolean SetActif(const TNoeudXml& ANoeud, StringView ANom, const void* AValeur, const TInfoType* AInfo) const;

  // Replaces the text of the existing child ANom whose T is AType and answers true; a missing
  // child, one of another type, or a text XML cannot hold answers false, nothing added or changed.
  Boolean SetVariable(const TNoeudXml& ANoeud, StringView ANom, TypeHttpVariable AType, StringView AValeur) const;
  Boolean SetString(const TNoeudXml& ANoeud, StringView ANom, StringView AValeur) const {
    return SetVariable(ANoeud, ANom, TypeHttpString, AValeur);
  }

  // The child's text (line breaks CR LF) when its T is AType, else empty; false when missing.
  Boolean GetValeur(String& AValeur, TypeHttpVariable AType, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetCardinal(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  // True for "1" or "true" in any case.
  Boolean GetBoolean(Boolean& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetString(String& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetDateTime(TDateTime& AValeur, const TNoeudXml& ANoeud, StringView ANom, Boolean AAvecHeure) const;
  Boolean GetDomaine(TypeDomaine& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetDouble(Double& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetEnsemble(TypeEnsembleHttp& AValeur, const TNoeudXml& ANoeud, StringView ANom, Integer ACount) const;
  // Attributes G, L and T of the child.
  Boolean GetGenre(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetLibelle(String& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetType(TypeHttpVariable& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;

  // Attribute G of the child as a value of E: false with 0 when the element is missing or the
  // number lies outside E's range.
  template <EnumerationDeclaree E>
  Boolean GetGenreEnum(E& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
    constexpr TBornesEnumeration Bornes = QvBornesEnumeration(static_cast<E*>(nullptr));
    AValeur = static_cast<E>(0);
    Cardinal Genre = 0;
    if (!GetCardinalAttribut(Genre, ANoeud, ANom, u"G")) return false;
    if (Genre < static_cast<Cardinal>(Bornes.Minimum) || Genre > static_cast<Cardinal>(Bornes.Maximum)) return false;
    AValeur = static_cast<E>(Genre);
    return true;
  }
};

// The texts of marks and roundings in web entries.
class THttpChaineVlt : public THttpChaine {
 public:
  // The base's reader of marks (NoteDeChaine): "," or "." as the decimal separator, an empty
  // text no mark (-2); raises for a text that is no mark.
  static TypeNote StringToTypeNote(const TRequetesVisuCalculMoyenne& ATextes, StringView ATexte);
  // A real mark with "," as separator; a special mark's text as it stands.
  static String TypeNoteToString(const TRequetesVisuCalculMoyenne& ATextes, TypeNote ANote);
  // Two decimals, none before the separator below 1 (",50"), "," as separator; a special mark
  // (the low 16 bits of -1 to -7) the base's text.
  static String TypeLongNoteToString(const TRequetesVisuCalculMoyenne& ATextes, TypeNoteLongue ANote);
  static String TypeDoubleNoteToString(Double AValeur);
  // A decimal integer within the roundings, else PasDArrondi.
  static TypeArrondi StringToTypeArrondi(StringView ATexte);
  static String TypeArrondiToString(TypeArrondi AArrondi);
};

class TXmlUtilitaireVlt : public TXmlUtilitaireProduit {
 public:
  // The base gives the texts of marks; it outlives this object.
  explicit TXmlUtilitaireVlt(TBaseXiVlt* ABase) : FBase(ABase) {}

  TNoeudXml CreerNote(TNoeudXml APere, StringView ANom, TypeNote AValeur) const;
  TNoeudXml CreerLongNote(TNoeudXml APere, StringView ANom, TypeNoteLongue AValeur) const;
  TNoeudXml CreerDoubleNote(TNoeudXml APere, StringView ANom, Double AValeur) const;
  TNoeudXml CreerArrondi(TNoeudXml APere, StringView ANom, TypeArrondi AValeur) const;
  Boolean GetNote(TypeNote& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetArrondi(TypeArrondi& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;

  TBaseXiVlt* Base() const { return FBase; }

 private:
  const TRequetesVisuCalculMoyenne& TextesNotes() const;
  TBaseXiVlt* FBase;
};

}  // namespace qv
