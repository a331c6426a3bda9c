#include "core/serial/SerialisationAuto.h"

#include "core/objets/Enregistrement.h"
#include "core/serial/SerialisateurParametreInterface.h"
#include "core/serial/SerialisateurParametreObject.h"
#include "core/serial/SerialisateurParametreRaw.h"
#include "core/serial/SerialisateurParametreRecord.h"
#include "core/serial/SerialisateurParametreString.h"
#include "core/serial/SerialisateurParametreTableauDynamique.h"
#include "core/serial/SerialisateurParametreTableauOuvert.h"
#include "core/serial/SerialisateurParametreTableauTailleFixe.h"
#include "core/serial/SerialisateurParametreWideString.h"

namespace qv {

namespace {

TRef<ISerialisateurParametre> Brut(Integer ATaille, const TInfoType* AInfoType = nullptr) {
  return Creer<TSerialisateurParametreRaw>(true, ATaille, AInfoType);
}

Integer TailleOrdinale(const TInfoType* AInfo) {
  switch (AInfo->FTypeOrdinal) {
    case TTypeOrdinal::otSByte: case TTypeOrdinal::otUByte: return 1;
    case TTypeOrdinal::otSWord: case TTypeOrdinal::otUWord: return 2;
    default: return 4;
  }
}

Integer TailleFlottant(const TInfoType* AInfo) {
  switch (AInfo->FTypeFlottant) {
    case TTypeFlottant::ftSingle: return 4;
    case TTypeFlottant::ftExtended: return 10;
    default: return 8;
  }
}

// Gives the array's element its names and the serialiser of its type; false when it has none.
bool DecrireElement(TSerialisateurParametreTableau& ATableau, const String& ANomComplet, const TInfoType* ATypeElement,
                    IInfosADeclarer* ADeclarer) {
  TInfoParametreServiceInvocable& Element = ATableau.Element();
  Element.FNomComplet = ANomComplet + u".Elements";
  Element.SetSerialisateur(CreerSerialisateur(Element.FNomComplet, ATypeElement, ADeclarer));
  return Element.Serialisateur() != nullptr;
}

TRef<ISerialisateurParametre> SerialisateurEnregistrement(const String& ANomComplet, const TInfoType* AInfo,
                                                          IInfosADeclarer* ADeclarer) {
  const TypeInfoEnregistrement Disposition = DecrireEnregistrement(AInfo);
  TRef<TSerialisateurParametreRecord> Serialisateur = Creer<TSerialisateurParametreRecord>(true, AInfo);
  TListeInfoParametresServiceInvocable& Champs = Serialisateur->Champs();
  Champs.SetNombreParametres(static_cast<Integer>(Disposition.InfoChamps.size()));
  for (size_t I = 0; I < Disposition.InfoChamps.size(); ++I) {
    const TypeInfoChampEnregistement& Entree = Disposition.InfoChamps[I];
    TInfoParametreServiceInvocable* Champ = Champs.Parametres(static_cast<Integer>(I));
    Champ->FNom = Entree.Nom;
    Champ->FNomComplet = ANomComplet + u"." + Entree.Nom;
    Champ->FDecalage = Entree.Offset;
    Champ->SetSerialisateur(Entree.PtrInfoChamp ? CreerSerialisateur(Champ->FNomComplet, Entree.PtrInfoChamp, ADeclarer)
                                                : Brut(Entree.Taille));
    if (!Champ->Serialisateur()) return {};
  }
  return Serialisateur;
}

}  // namespace

TypeInfoEnregistrement DecrireEnregistrement(const TInfoType* AInfo) {
  TypeInfoEnregistrement R;
  R.TailleTotale = AInfo->FTaille;
  if (!AInfo->FChamps) return R;
  for (const TChampEnregistrement& Champ : *AInfo->FChamps) {
    const auto Decalage = static_cast<Integer>(Champ.FDecalage);
    if (!R.InfoChamps.empty() && Decalage <= R.InfoChamps.back().Offset) {
      while (!R.InfoChamps.empty() && R.InfoChamps.back().Offset >= Decalage) R.InfoChamps.pop_back();
      R.InfoChamps.push_back({nullptr, Decalage, 0, u"PartieVariable" + AInfo->FNom});
      break;
    }
    R.InfoChamps.push_back({Champ.FType, Decalage, 0, Champ.FNom});
  }
  for (size_t I = 0; I < R.InfoChamps.size(); ++I) {
    const Integer Fin = I + 1 < R.InfoChamps.size() ? R.InfoChamps[I + 1].Offset : R.TailleTotale;
    R.InfoChamps[I].Taille = Fin - R.InfoChamps[I].Offset;
  }
  return R;
}

TRef<ISerialisateurParametre> CreerSerialisateur(const String& ANomComplet, const TInfoType* ATypeInfo,
                                                 IInfosADeclarer* ADeclarer) {
  if (!ATypeInfo) return {};
  switch (ATypeInfo->FGenre) {
    case TGenreType::tkInteger:
    case TGenreType::tkEnumeration: return Brut(TailleOrdinale(ATypeInfo), ATypeInfo);
    case TGenreType::tkChar: return Brut(1, ATypeInfo);
    case TGenreType::tkWChar: return Brut(2, ATypeInfo);
    case TGenreType::tkFloat: return Brut(TailleFlottant(ATypeInfo), ATypeInfo);
    case TGenreType::tkInt64: return Brut(8, ATypeInfo);
    case TGenreType::tkSet:
      return Brut((ATypeInfo->FMaximum - 8 * (ATypeInfo->FMinimum / 8)) / 8 + 1, ATypeInfo);
    case TGenreType::tkClass:
      if (!ATypeInfo->FClasse) return {};  // a class reference
      if (ADeclarer) ADeclarer->Declarer(ATypeInfo->FClasse);
      return Creer<TSerialisateurParametreObject>(true, ATypeInfo);
    case TGenreType::tkInterface: return Creer<TSerialisateurParametreInterface>(true, ATypeInfo);
    case TGenreType::tkUString: return Creer<TSerialisateurParametreString>(true, ATypeInfo);
    case TGenreType::tkWString: return Creer<TSerialisateurParametreWideString>(true, ATypeInfo);
    case TGenreType::tkArray: {
      if (!ATypeInfo->FTypeElement) return Brut(ATypeInfo->FTaille, ATypeInfo);
      TRef<TSerialisateurParametreTableauTailleFixe> Tableau =
          Creer<TSerialisateurParametreTableauTailleFixe>(true, ATypeInfo, ATypeInfo->FNombre);
      if (!DecrireElement(*Tableau, ANomComplet, ATypeInfo->FTypeElement, ADeclarer)) return {};
      return Tableau;
    }
    case TGenreType::tkDynArray: {
      if (!ATypeInfo->FTypeElement) return {};  // an element that has no type descriptor
      TRef<TSerialisateurParametreTableauDynamique> Tableau = Creer<TSerialisateurParametreTableauDynamique>(true, ATypeInfo);
      if (!DecrireElement(*Tableau, ANomComplet, ATypeInfo->FTypeElement, ADeclarer)) return {};
      return Tableau;
    }
    case TGenreType::tkRecord:
      if (!ATypeInfo->FChamps) return Brut(ATypeInfo->FTaille, ATypeInfo);
      return SerialisateurEnregistrement(ANomComplet, ATypeInfo, ADeclarer);
    default: return {};
  }
}

TRef<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const String& ANomComplet, const TInfoType* ATypeElement,
                                                              IInfosADeclarer* ADeclarer) {
  TRef<TSerialisateurParametreTableauOuvert> Tableau = Creer<TSerialisateurParametreTableauOuvert>(true);
  if (!DecrireElement(*Tableau, ANomComplet, ATypeElement, ADeclarer)) return {};
  return Tableau;
}

TRef<ISerialisateurParametre> CreerSerialisateurOuBrut(const TInfoType* ATypeInfo, Integer ATaille, bool AAvecTypeInfo) {
  if (AAvecTypeInfo) return CreerSerialisateur(ATypeInfo ? ATypeInfo->FNom : String(), ATypeInfo, nullptr);
  if (ATypeInfo && ATypeInfo->FGenre == TGenreType::tkRecord && ATypeInfo->FChamps) {
    TRef<ISerialisateurParametre> Valeur = CreerSerialisateur(ATypeInfo->FNom, ATypeInfo, nullptr);
    if (Valeur) return Creer<TSerialisateurParametreRaw>(ATypeInfo, ATaille, std::move(Valeur));
  }
  return Brut(ATaille, ATypeInfo);
}

}  // namespace qv
