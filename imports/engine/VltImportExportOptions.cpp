/*
 * Reads the five format options from a property tree and writes them back under the same keys.
 * Reading goes through two helpers that check the stored kind, then range checks the numbers, so
 * damaged or older settings give usable options and no error.
 */
#include "imports/engine/VltImportExportOptions.h"

#include "core/config/SauvegardeurProprietes.h"

namespace qv {

namespace {

using TV = TProprietes::TypeValeurProp;

// The value of the key when it holds one of that kind; else ADefaut.
Integer LireEntier(const TProprietes& AProps, StringView ACle, Integer ADefaut) {
  // V is looked at only after Chercher has found the key; a Boolean stored under an integer key
  // gives ADefaut and is not converted.
  TV V;
  return AProps.Chercher(ACle, V) && V.TypeProp == TProprietes::tvInteger ? V.VInteger : ADefaut;
}

Boolean LireBooleen(const TProprietes& AProps, StringView ACle, Boolean ADefaut) {
  TV V;
  return AProps.Chercher(ACle, V) && V.TypeProp == TProprietes::tvBoolean ? V.VBoolean : ADefaut;
}

}  // namespace

TOptionsFormatImportVLT::TOptionsFormatImportVLT() { FSeparateurListe = u','; }

// The cast selects the const overload; without it this method would call itself without end.
void TOptionsFormatImportVLT::LireOptions(TProprietes& AProps) { LireOptions(static_cast<const TProprietes&>(AProps)); }

void TOptionsFormatImportVLT::LireOptions(const TProprietes& AProps) {
  // A fresh object supplies the defaults, so nothing this object held before the call survives in
  // the five fields.
  const TOptionsFormatImportVLT Defaut;
  // The range is tested on the plain Integer, before the cast to the enumeration: a stored 7 gives
  // ieFormatString.
  const Integer Format = LireEntier(AProps, u"FORMATCIBLE", Defaut.FTypeFormat);
  FTypeFormat = Format >= ieFormatString && Format <= ieFormatXML ? static_cast<TypeFormatImportExport>(Format) : ieFormatString;
  FDureeEnDecimal = LireBooleen(AProps, u"DUREEENDECIMAL", Defaut.FDureeEnDecimal);
  const Integer Liste = LireEntier(AProps, u"MODEDEPLOIEMENTLISTE", Defaut.FOptionListe);
  FOptionListe = Liste >= tfelValeurUnique && Liste <= tfelEnListe ? static_cast<TypeFormatExportListe>(Liste) : tfelValeurUnique;
  // 59 gives ";", while 0, -1 and 65536 give back the comma.
  const Integer Separateur = LireEntier(AProps, u"SEPARATEURLISTE", Defaut.FSeparateurListe);
  // A character code that one UTF-16 unit holds; any other reads as the default.
  FSeparateurListe = Separateur > 0 && Separateur <= 0xFFFF ? static_cast<WideChar>(Separateur) : Defaut.FSeparateurListe;
  FFermerApresAction = LireBooleen(AProps, u"FERMERAPRESACTION", Defaut.FFermerApresAction);
}

void TOptionsFormatImportVLT::EcrireOptions(TProprietes& AProps) {
  AProps.Affecter(u"FORMATCIBLE", TV::DepuisInteger(FTypeFormat));
  AProps.Affecter(u"DUREEENDECIMAL", TV::DepuisBoolean(FDureeEnDecimal));
  AProps.Affecter(u"MODEDEPLOIEMENTLISTE", TV::DepuisInteger(FOptionListe));
  AProps.Affecter(u"SEPARATEURLISTE", TV::DepuisInteger(FSeparateurListe));
  AProps.Affecter(u"FERMERAPRESACTION", TV::DepuisBoolean(FFermerApresAction));
}

}  // namespace qv
