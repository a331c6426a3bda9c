#include "core/serial/MethodesDateTime.h"

#include <cmath>

#include "core/objets/AttributsRTTI.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"

namespace qv {

String TMethodesDateTime::DateHeureEnTexte(TDateTime AValeur) {
  Word Annee, Mois, Jour, Heure, Minute, Seconde, Milliseconde;
  try {
    DecodeDateTime(AValeur, Annee, Mois, Jour, Heure, Minute, Seconde, Milliseconde);
  } catch (const EConvertError&) {
    return FormaterFlottantGeneral(AValeur, 15);  // no date: the number itself
  }
  const TFormatSettings& Reglages = FormatSettings();
  String Texte = Format(u"%.2d%s%.2d%s%.4d", {Jour, Reglages.DateSeparator, Mois, Reglages.DateSeparator, Annee});
  if (Heure || Minute || Seconde || Milliseconde)
    Texte += Format(u" %.2d%s%.2d%s%.2d", {Heure, Reglages.TimeSeparator, Minute, Reglages.TimeSeparator, Seconde});
  return Texte;
}

TRef<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(GUID("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}"), u"TDateTime");
}

TypeResultatComparaison TMethodesDateTime::Comparer(const TDateTime& AValeur1, const TDateTime& AValeur2, Integer AMode,
                                         IInterface* /*AParam*/) {
  return SelonMode(ComparerReelsAvecTolerance(AValeur1, AValeur2, 1E-12), AMode);
}

String TMethodesDateTime::Tracer(const TDateTime& AValeur, Boolean /*AComplet*/, TCustomTraceur* ATraceur) {
  return TracerValeur(u"TDateTime", DateHeureEnTexte(AValeur), ATraceur);
}

void TMethodesDateTime::Serialiser(const TDateTime& AValeur, IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  AFormateur->EcrireDateTime(AValeur);
}

TDateTime TMethodesDateTime::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* /*AFormat*/) {
  TDateTime Valeur = 0;
  AFormateur->LireDateTime(Valeur);
  return Valeur;
}

}  // namespace qv
