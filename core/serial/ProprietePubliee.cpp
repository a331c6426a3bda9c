/*
 * Turns a property's declaration into a description object that can trace itself. The type name is
 * cleaned when the property is declared and upper-cased when the description is built. Every trace
 * method first consults a trace switch held in a helper object, and gives an empty text when it is
 * off.
 */
#include "core/serial/ProprietePubliee.h"

#include "core/base/Collation.h"

namespace qv {

QV_DEFINIR_CLASSE(TProprietePubliee, TObjetInterfacable)

namespace detail {

String NomTypeDeclare(StringView ATexte) {
  String Nom(ATexte);
  while (!Nom.empty() && (Nom.back() == u'*' || Nom.back() == u' ')) Nom.pop_back();
  // The wrapper goes before the qualifier: "TRef<qv::IResultat>" has 19 characters, so 13 are kept
  // from index 5, "qv::IResultat", and the next step leaves "IResultat".
  if (Nom.starts_with(u"TRef<") && Nom.ends_with(u">")) Nom = Nom.substr(5, Nom.size() - 6);
  if (const size_t Qualifie = Nom.rfind(u"::"); Qualifie != String::npos) Nom.erase(0, Qualifie + 2);
  return Nom;
}

}  // namespace detail

TProprietePubliee::TProprietePubliee(const TClasse* AClasseProprietaire, Boolean AStockee, const TClasse* AClasse,
                                     TGenreType AGenre, const String& ANomType, const String& ANom)
    : TObjetInterfacable(false),
      FClasseProprietaire(AClasseProprietaire),
      FNom(ANom),
      FNomType(MajusculesFr(ANomType)),
      FGenre(AGenre),
      FClasse(AClasse),
      FStockee(AStockee) {}

// A class-typed declaration without a class also falls back to the root class, so FClasse is not
// null here and TracerEnTete can take its name.
TProprietePubliee::TProprietePubliee(const TClasse* AClasseProprietaire, const TDeclarationPropriete& AInfo)
    : TProprietePubliee(AClasseProprietaire, AInfo.FStockee,
                        AInfo.FGenre == TGenreType::tkClass && AInfo.FClasse ? AInfo.FClasse : &ClasseTObject(),
                        AInfo.FGenre, AInfo.FNomType, AInfo.FNom) {}

TCustomTracable& TProprietePubliee::Tracable() {
  // Even reading the switch creates the helper, so go through this method and not through
  // FTracable, which may still be null.
  if (!FTracable) FTracable = CreerPossede<TCustomTracable>();
  return *FTracable;
}

Boolean TProprietePubliee::GetAvecTrace() { return Tracable().GetAvecTrace(); }

void TProprietePubliee::SetAvecTrace(Boolean AAvecTrace) { Tracable().SetAvecTrace(AAvecTrace); }

String TProprietePubliee::TracerEnTete(TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  TCustomTraceur* Traceur = ATraceur ? ATraceur : TraceurParDefaut();
  String Resultat = Traceur->TracerAttribut(u"Libelle", FNom);
  Resultat += Traceur->TracerAttribut(u"NomDuType", FNomType);
  Resultat += Traceur->TracerAttribut(u"Type", NomGenreType(FGenre));
  if (FGenre == TGenreType::tkClass) Resultat += Traceur->TracerAttribut(u"Classe", FClasse->NomClasse());
  return Resultat;
}

String TProprietePubliee::TracerContenu(Boolean /*AComplet*/, TCustomTraceur* /*ATraceur*/) { return {}; }

String TProprietePubliee::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  // The paragraph helper replaces a null tracer by the default one and passes it on, so header and
  // content share its indentation.
  return TracerParagrapheClasse(ClasseObjet(), ATraceur, [&](TCustomTraceur* ATraceurEffectif) {
    return TracerEnTete(ATraceurEffectif) + TracerContenu(AComplet, ATraceurEffectif);
  });
}

String TProprietePubliee::VersChaine() { return GetAvecTrace() ? Tracer(false, nullptr) : String(); }

}  // namespace qv
