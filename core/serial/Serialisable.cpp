#include "core/serial/Serialisable.h"

#include "core/base/Exception.h"
#include "core/serial/ParametreBooleen.h"
#include "core/serial/ParametreCardinal.h"
#include "core/serial/ParametreDateTime.h"
#include "core/serial/ParametreDuree.h"
#include "core/serial/ParametreInt64.h"
#include "core/serial/ParametreInteger.h"
#include "core/serial/ParametreInterface.h"
#include "core/serial/ParametreObject.h"
#include "core/serial/ParametreReal.h"
#include "core/serial/ParametreSingle.h"
#include "core/serial/ParametreString.h"

namespace qv {

QV_RESOURCESTRING(SMetaInfoProprieteManquante, u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")

QV_DEFINIR_CLASSE(TSerializable, TObjetSerialisable)

// ---------------------------------------------------------------------------------------------
// The recipe

void TInstanciateurParametres::InstancierParametres(ICustomParametres& AParametres) {
  ICustomParametres Parametres;
  Parametres.reserve(FNoms.size());
  for (size_t I = 0; I < FNoms.size(); ++I) Parametres.push_back(FInstanciateurs[I]->InstancierParametre(FNoms[I]));
  AParametres = std::move(Parametres);
}

void TInstanciateurParametres::DeclarerParametre(const String& ANom, IInstanciateurParametre* AInstanciateur) {
  FPorteurs.push_back(Supports<IInterface>(AInstanciateur));
  FNoms.push_back(ANom);
  FInstanciateurs.push_back(AInstanciateur);
}

// ---------------------------------------------------------------------------------------------
// Class operations

void TSerializable::DeclarerClassesParametres() {
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreObject::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
}

TRef<IMetaInfoClasse> TSerializable::DeclarerMetaInfoClasseDe(const TClasse& AClasse,
                                                             TDecrireProprietes ADecrireProprietes) {
  TVerrouMetaInfo Verrou;
  TRef<IMetaInfoClasse> MetaInfo = ::qv::DeclarerMetaInfoClasse(AClasse);
  if (Supports<IInstanciateurParametres>(MetaInfo)) return MetaInfo;
  // The recipe is attached only once complete: a class whose declaration fails stays without
  // one, and fails again at its next declaration or construction.
  TRef<TInstanciateurParametres> Recette = Creer<TInstanciateurParametres>();
  DeclarerClassesParametres();
  TDeclarationsProprietes Declarations;
  ADecrireProprietes(Declarations);
  DeclarerParametres(AClasse, Declarations, Recette.get());
  MetaInfo->AjouterExtension(IInstanciateurParametres::IID, Recette.get());
  return MetaInfo;
}

void TSerializable::DeclarerParametres(const TClasse& AClasse, const TDeclarationsProprietes& ADeclarations,
                                       IInstanciateurParametres* AInstanciateurs) {
  TVerrouMetaInfo Verrou;
  const TListeProprietesPubliees Proprietes(&AClasse, ADeclarations);
  for (Integer I = 0; I < Proprietes.Count(); ++I) {
    const TProprietePubliee& Propriete = *Proprietes[I];
    TRef<IMetaInfo> TypeDonnee;
    switch (Propriete.GetGenre()) {
      case TGenreType::tkClass: {
        const TClasse* Classe = Propriete.GetClasse();
        TRef<IMetaInfoClasse> MetaInfoClasse = Classe->HeriteDe(TObjetSerialisable::Classe())
                                                   ? ::qv::DeclarerMetaInfoClasse(*Classe)
                                                   : TSingletonMetaInfo::GetMetaInfoClasse(Classe);
        while (MetaInfoClasse && !Supports<IAvecClasseParametre>(MetaInfoClasse))
          MetaInfoClasse = MetaInfoClasse->GetMetaInfoParent();
        TypeDonnee = TRef<IMetaInfo>(MetaInfoClasse);
        break;
      }
      case TGenreType::tkInterface: TypeDonnee = TSingletonMetaInfo::GetMetaInfoParNom(u"IINTERFACE"); break;
      default: TypeDonnee = TSingletonMetaInfo::GetMetaInfoParNom(Propriete.GetNomType()); break;
    }
    TRef<IAvecClasseParametre> Lien = Supports<IAvecClasseParametre>(TypeDonnee);
    TRef<IInstanciateurParametre> Instanciateur =
        Lien ? Supports<IInstanciateurParametre>(Lien->GetMetaInfoClasseParametre()) : TRef<IInstanciateurParametre>();
    if (!Instanciateur) throw Exception(Texte(SMetaInfoProprieteManquante, {Propriete.GetNomType()}));
    AInstanciateurs->DeclarerParametre(Propriete.GetNom(), Instanciateur.get());
  }
}

// ---------------------------------------------------------------------------------------------
// The array

IInstanciateurParametres* TSerializable::RecetteNiveau() {
  const TClasse& Classe = ClasseObjet();
  // The recipe is kept on the class descriptor for the registry's generation (the registry
  // holds it until it is freed, which changes the generation): no lock nor look-up once
  // the class has been declared.
  if (auto* Recette = static_cast<IInstanciateurParametres*>(Classe.DonneeCachee(TSingletonMetaInfo::Generation())))
    return Recette;
  TVerrouMetaInfo Verrou;
  const uint64_t Generation = TSingletonMetaInfo::Generation();
  TRef<IInstanciateurParametres> Declaree =
      Supports<IInstanciateurParametres>(DeclarerMetaInfoClasseDe(Classe, DescriptionProprietes()));
  Classe.CacherDonnee(Generation, Declaree.get());
  return Declaree.get();
}

const ICustomParametres& TSerializable::Parametres() {
  const TClasse* Classe = &ClasseObjet();
  if (FClasseParametres == Classe) return FParametres;
  IInstanciateurParametres* Recette = RecetteNiveau();
  // The parameters of the levels already built keep their places and their values (the
  // inherited properties come first): a level that adds no property keeps the array as it is,
  // and makes no parameter only to drop it.
  if (FClasseParametres && static_cast<size_t>(Recette->NombreParametres()) == FParametres.size()) {
    FClasseParametres = Classe;
    return FParametres;
  }
  ICustomParametres Parametres;
  Recette->InstancierParametres(Parametres);
  for (size_t I = 0; I < FParametres.size() && I < Parametres.size(); ++I) Parametres[I] = FParametres[I];
  FParametres = std::move(Parametres);
  FClasseParametres = Classe;
  return FParametres;
}

TCustomParametre* TSerializable::Parametre(Integer APosition) {
  const ICustomParametres& Tableau = Parametres();
  if (APosition < 0 || static_cast<size_t>(APosition) >= Tableau.size()) LeverErreurEtendue();
  return Tableau[static_cast<size_t>(APosition)]->GetObjet();
}

// ---------------------------------------------------------------------------------------------
// Writing and reading

void TSerializable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  for (const TRef<ICustomParametre>& Parametre : Parametres())
    TCustomFormatSerialisation::SerialiserObjet(AFormat, Parametre.get(), AFormatter);
}

void TSerializable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  for (const TRef<ICustomParametre>& Parametre : Parametres())
    TCustomFormatSerialisation::DeserialiserObjet(AFormat, Parametre.get(), AFormatter);
}

// ---------------------------------------------------------------------------------------------
// Tracing

Boolean TSerializable::GetAvecTrace() {
  if (!FTracable) FTracable = CreerPossede<TCustomTracable>();
  return FTracable->GetAvecTrace();
}

void TSerializable::SetAvecTrace(Boolean AAvecTrace) {
  if (!FTracable) FTracable = CreerPossede<TCustomTracable>();
  FTracable->SetAvecTrace(AAvecTrace);
}

String TSerializable::TracerEnTete(TCustomTraceur* /*ATraceur*/) { return {}; }

String TSerializable::TracerParametres(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  String Resultat;
  for (const TRef<ICustomParametre>& Parametre : Parametres()) Resultat += Parametre->GetObjet()->Tracer(AComplet, ATraceur);
  return Resultat;
}

String TSerializable::Tracer(Boolean AComplet, TCustomTraceur* ATraceur) {
  if (!GetAvecTrace()) return {};
  return TracerParagrapheClasse(ClasseObjet(), ATraceur, [&](TCustomTraceur* ATraceurEffectif) {
    return TracerEnTete(ATraceurEffectif) + TracerParametres(AComplet, ATraceurEffectif);
  });
}

String TSerializable::VersChaine() { return GetAvecTrace() ? Tracer(false, nullptr) : String(); }

}  // namespace qv
