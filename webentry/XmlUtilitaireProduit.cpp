#include "webentry/XmlUtilitaireProduit.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/RoutinesTexte.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/RequetesVisu_CalculMoyenne.h"

namespace qv {

TNoeudXml TXmlUtilitaireProduit::CreerVariable(TNoeudXml APere, StringView ANom, TypeHttpVariable AType,
                                               StringView AValeur) const {
  TNoeudXml E = CreerNoeudTexte(APere, ANom, AValeur);
  E.DefinirAttribut(u"T", IntToStr(static_cast<Integer>(AType)));
  return E;
}

TNoeudXml TXmlUtilitaireProduit::CreerCardinal(TNoeudXml APere, StringView ANom, Cardinal AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpCardinal, THttpChaine::CardinalToString(AValeur, 0));
}

TNoeudXml TXmlUtilitaireProduit::CreerBoolean(TNoeudXml APere, StringView ANom, Boolean AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpBoolean, THttpChaine::BooleanToString(AValeur));
}

TNoeudXml TXmlUtilitaireProduit::CreerString(TNoeudXml APere, StringView ANom, StringView AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpString, AValeur);
}

TNoeudXml TXmlUtilitaireProduit::CreerColor(TNoeudXml APere, StringView ANom, TColor AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpColor, THttpChaine::TColorToString(AValeur));
}

TNoeudXml TXmlUtilitaireProduit::CreerDateTime(TNoeudXml APere, StringView ANom, TDateTime AValeur,
                                               Boolean AAvecHeure) const {
  if (!(AValeur > 0)) return APere;
  return CreerVariable(APere, ANom, TypeHttpDateTime, THttpChaine::TDateTimeToString(AValeur, AAvecHeure));
}

TNoeudXml TXmlUtilitaireProduit::CreerDomaine(TNoeudXml APere, StringView ANom, const TypeDomaine& AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpDomaine, THttpChaine::TypeDomaineToStringCourte(AValeur));
}

TNoeudXml TXmlUtilitaireProduit::CreerChampsDeBits(TNoeudXml APere, StringView ANom,
                                                   const TypeChampsDeBits& AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpChampsDeBits, THttpChaine::TypeChampsDeBitsToString(AValeur));
}

TNoeudXml TXmlUtilitaireProduit::CreerDouble(TNoeudXml APere, StringView ANom, Double AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpDouble, THttpChaine::DoubleToString(AValeur));
}

TNoeudXml TXmlUtilitaireProduit::CreerEnsemble(TNoeudXml APere, StringView ANom, const TypeEnsembleHttp& AValeur,
                                               Integer ACount) const {
  return CreerVariable(APere, ANom, TypeHttpEnsemble, THttpChaine::TypeEnsembleToString(AValeur, ACount));
}

TNoeudXml TXmlUtilitaireProduit::CreerUrl(TNoeudXml APere, StringView ANom, StringView ALibelle,
                                          StringView AAdresse) const {
  return CreerVariable(APere, ANom, TypeHttpUrl, String(ALibelle) + u"####" + String(AAdresse));
}

TNoeudXml TXmlUtilitaireProduit::CreerSetOf(TNoeudXml APere, StringView ANom, const void* AValeur,
                                            const TInfoType* AInfo) const {
  return CreerVariable(APere, ANom, TypeHttpSetOf, THttpChaine::SetOfToString(AValeur, AInfo));
}

TNoeudXml TXmlUtilitaireProduit::CreerHtml(TNoeudXml APere, StringView ANom, StringView AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpHtml, AValeur);
}

TNoeudXml TXmlUtilitaireProduit::CreerNoeud(TNoeudXml ANoeud, StringView ANom, Integer AGenre,
                                            StringView ALibelle) const {
  TNoeudXml E = AjouterNoeud(ANoeud, ANom);
  if (AGenre >= 0) E.DefinirAttribut(u"G", IntToStr(AGenre));
  if (!ALibelle.empty()) {
    try {
      E.DefinirAttribut(u"L", ALibelle);
    } catch (const EExceptionXML&) {
      E.DefinirAttribut(u"L", u"");
    }
  }
  return E;
}

Boolean TXmlUtilitaireProduit::SetActif(const TNoeudXml& ANoeud, StringView ANom, Boolean AActif) const {
  if (AActif) return false;
  return AjouterAttribut(ANoeud, ANom, u"A", StringView(u"1"));
}

Boolean TXmlUtilitaireProduit::SetActif(const TNoeudXml& ANoeud, StringView ANom, const void* AValeur,
                                        const TInfoType* AInfo) const {
  const String Texte = THttpChaine::SetOfToString(AValeur, AInfo);
  if (Texte == u"0") return Existe(ANoeud, ANom);
  return AjouterAttribut(ANoeud, ANom, u"A", StringView(Texte));
}

Boolean TXmlUtilitaireProduit::SetVariable(const TNoeudXml& ANoeud, StringView ANom, TypeHttpVariable AType,
                                           StringView AValeur) const {
  TNoeudXml E;
  Cardinal Type = 0;
  if (!GetNoeud(E, ANoeud, ANom) || !E.EstElement() || !GetCardinalAttribut(Type, E, u"", u"T") ||
      Type != static_cast<Cardinal>(AType))
    return false;
  TNoeudXml Texte;
  try {
    Texte = E.CreerTexte(AValeur);
  } catch (const EExceptionXML&) {
    return false;
  }
  // The element's own text goes; its child elements, if any, stay.
  for (TNoeudXml C = E.PremierEnfant(); !C.EstNul();) {
    TNoeudXml Suivant = C.Suivant();
    if (C.EstTexte() && !C.EstCommentaire()) C.Supprimer();
    C = Suivant;
  }
  E.AjouterEnfant(Texte);
  return true;
}

Boolean TXmlUtilitaireProduit::GetValeur(String& AValeur, TypeHttpVariable AType, const TNoeudXml& ANoeud,
                                         StringView ANom) const {
  AValeur.clear();
  TNoeudXml E;
  if (!GetNoeud(E, ANoeud, ANom)) return false;
  Cardinal Type = 0;
  GetCardinalAttribut(Type, E, u"", u"T");
  if (Type == static_cast<Cardinal>(AType)) AValeur = NormaliserFinsDeLigne(E.Texte(), SL_CRLF);
  return true;
}

namespace {
// A reader that answers false when reading or converting raises.
template <class F>
Boolean SansException(F ALire) {
  try {
    return ALire();
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

Boolean TXmlUtilitaireProduit::GetCardinal(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  AValeur = 0;
  return SansException([&] {
    String T;
    if (!GetValeur(T, TypeHttpCardinal, ANoeud, ANom)) return false;
    AValeur = THttpChaine::StringToCardinal(T);
    return true;
  });
}

Boolean TXmlUtilitaireProduit::GetBoolean(Boolean& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  AValeur = false;
  return SansException([&] {
    String T;
    if (!GetValeur(T, TypeHttpBoolean, ANoeud, ANom)) return false;
    AValeur = THttpChaine::StringToBoolean(T);
    return true;
  });
}

Boolean TXmlUtilitaireProduit::GetString(String& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return SansException([&] { return GetValeur(AValeur, TypeHttpString, ANoeud, ANom); });
}

Boolean TXmlUtilitaireProduit::GetDateTime(TDateTime& AValeur, const TNoeudXml& ANoeud, StringView ANom,
                                           Boolean AAvecHeure) const {
  AValeur = 0;
  return SansException([&] {
    String T;
    if (!GetValeur(T, TypeHttpDateTime, ANoeud, ANom)) return false;
    AValeur = THttpChaine::StringToTDateTime(T, AAvecHeure);
    return true;
  });
}

Boolean TXmlUtilitaireProduit::GetDomaine(TypeDomaine& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return SansException([&] {
    String T;
    if (!GetValeur(T, TypeHttpDomaine, ANoeud, ANom)) return false;
    if (!T.empty()) AValeur = THttpChaine::StringCourteToTypeDomaine(T);
    return true;
  });
}

Boolean TXmlUtilitaireProduit::GetDouble(Double& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  AValeur = 0;
  return SansException([&] {
    String T;
    if (!GetValeur(T, TypeHttpDouble, ANoeud, ANom)) return false;
    AValeur = THttpChaine::StringToDouble(T);
    return true;
  });
}

Boolean TXmlUtilitaireProduit::GetEnsemble(TypeEnsembleHttp& AValeur, const TNoeudXml& ANoeud, StringView ANom,
                                           Integer ACount) const {
  return SansException([&] {
    String T;
    if (!GetValeur(T, TypeHttpEnsemble, ANoeud, ANom)) return false;
    if (!T.empty()) AValeur = THttpChaine::StringToTypeEnsemble(T, ACount);
    return true;
  });
}

Boolean TXmlUtilitaireProduit::GetGenre(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetCardinalAttribut(AValeur, ANoeud, ANom, u"G");
}

Boolean TXmlUtilitaireProduit::GetLibelle(String& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  return GetAttribut(AValeur, ANoeud, ANom, u"L");
}

Boolean TXmlUtilitaireProduit::GetType(TypeHttpVariable& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  Cardinal Type = 0;
  const Boolean R = GetCardinalAttribut(Type, ANoeud, ANom, u"T");
  AValeur = static_cast<TypeHttpVariable>(static_cast<Byte>(Type));
  return R;
}

// ---------------------------------------------------------------------------------------------

namespace {
String VirguleDecimale(String ATexte) {
  for (char16_t& C : ATexte)
    if (C == FormatSettings().DecimalSeparator) C = u',';
  return ATexte;
}
// ".00": two decimals, no digit before the separator below 1.
String DeuxDecimales(Double AValeur) {
  String T = VirguleDecimale(FormaterFlottantFixe(AValeur, 2));
  if (T.starts_with(u"0,")) T.erase(0, 1);
  else if (T.starts_with(u"-0,")) T.erase(1, 1);
  return T;
}
}  // namespace

TypeNote THttpChaineVlt::StringToTypeNote(const TRequetesVisuCalculMoyenne& ATextes, StringView ATexte) {
  return ATextes.NoteDeChaine(ATexte);
}

String THttpChaineVlt::TypeNoteToString(const TRequetesVisuCalculMoyenne& ATextes, TypeNote ANote) {
  if (!EstValeurNote(ANote)) return ATextes.ChaineDeNote(ANote);
  return VirguleDecimale(ATextes.ChaineDeNote(ANote));
}

String THttpChaineVlt::TypeLongNoteToString(const TRequetesVisuCalculMoyenne& ATextes, TypeNoteLongue ANote) {
  if (ANote >= cNoteNonRendu && ANote <= cNoteVide) return ATextes.ChaineDeNote(static_cast<TypeNote>(ANote));
  return DeuxDecimales(PartieEntiereNoteLongue(ANote) + CentiemesNoteLongue(ANote) / 100.0);
}

String THttpChaineVlt::TypeDoubleNoteToString(Double AValeur) { return DeuxDecimales(AValeur); }

TypeArrondi THttpChaineVlt::StringToTypeArrondi(StringView ATexte) {
  Int64 Valeur = 0;
  if (!EssayerEntierDecimal(ATexte, Valeur) || Valeur < PasDArrondi || Valeur > DixiemePointLePlusProche)
    return PasDArrondi;
  return static_cast<TypeArrondi>(Valeur);
}

String THttpChaineVlt::TypeArrondiToString(TypeArrondi AArrondi) { return IntToStr(static_cast<Integer>(AArrondi)); }

// ---------------------------------------------------------------------------------------------

const TRequetesVisuCalculMoyenne& TXmlUtilitaireVlt::TextesNotes() const {
  auto* R = FBase ? FBase->Requetes<TRequetesVisuCalculMoyenne>() : nullptr;
  if (!R) throw EInvalidCast(u"TRequetesVisuCalculMoyenne");
  return *R;
}

TNoeudXml TXmlUtilitaireVlt::CreerNote(TNoeudXml APere, StringView ANom, TypeNote AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpNote, THttpChaineVlt::TypeNoteToString(TextesNotes(), AValeur));
}

TNoeudXml TXmlUtilitaireVlt::CreerLongNote(TNoeudXml APere, StringView ANom, TypeNoteLongue AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpLongNote, THttpChaineVlt::TypeLongNoteToString(TextesNotes(), AValeur));
}

TNoeudXml TXmlUtilitaireVlt::CreerDoubleNote(TNoeudXml APere, StringView ANom, Double AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpDoubleNote, THttpChaineVlt::TypeDoubleNoteToString(AValeur));
}

TNoeudXml TXmlUtilitaireVlt::CreerArrondi(TNoeudXml APere, StringView ANom, TypeArrondi AValeur) const {
  return CreerVariable(APere, ANom, TypeHttpArrondi, THttpChaineVlt::TypeArrondiToString(AValeur));
}

Boolean TXmlUtilitaireVlt::GetNote(TypeNote& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  String T;
  try {
    if (!GetValeur(T, TypeHttpNote, ANoeud, ANom)) return false;
    AValeur = THttpChaineVlt::StringToTypeNote(TextesNotes(), T);
  } catch (const std::exception&) {
  }
  return true;
}

Boolean TXmlUtilitaireVlt::GetArrondi(TypeArrondi& AValeur, const TNoeudXml& ANoeud, StringView ANom) const {
  String T;
  try {
    if (!GetValeur(T, TypeHttpArrondi, ANoeud, ANom)) return false;
    AValeur = THttpChaineVlt::StringToTypeArrondi(T);
  } catch (const std::exception&) {
  }
  return true;
}

}  // namespace qv
