#include "core/serial/CustomMethodes.h"

namespace qv {

namespace {
constexpr char16_t KParagrapheDonnee[] = u"Donnee";
constexpr char16_t KAttributValeur[] = u"Valeur";
}  // namespace

String TracerValeur(const String& ATypeTrace, const String& AValeur, TCustomTraceur* ATraceur) {
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat = Traceur->TracerDebutParagraphe(KParagrapheDonnee, ATypeTrace);
  Resultat += Traceur->TracerAttribut(KAttributValeur, AValeur);
  Resultat += Traceur->TracerFinParagraphe(KParagrapheDonnee);
  return Resultat;
}

String TracerReference(const String& ATypeTrace, IInterface* AReference, Boolean AComplet, TCustomTraceur* ATraceur,
                       const TResourceString& ANonTracable) {
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  const String Adresse =
      Traceur->TracerAttribut(KAttributValeur, Format(u"$%.8x", {static_cast<unsigned long long>(
                                                                    reinterpret_cast<uintptr_t>(AReference))}));
  String Resultat = Traceur->TracerDebutParagraphe(KParagrapheDonnee, ATypeTrace) + Adresse;
  if (!AReference)
    Resultat += Traceur->TracerChaine(String(u"NIL"));
  else if (TRef<ITracable> Tracable = Supports<ITracable>(AReference))
    Resultat += Tracable->Tracer(AComplet, Traceur);
  else
    Resultat += Traceur->TracerChaine(Texte(ANonTracable));
  Resultat += Traceur->TracerFinParagraphe(KParagrapheDonnee);
  return Resultat;
}

}  // namespace qv
