#include "core/serial/SerialisateurParametreRecord.h"

#include <cstring>

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)

namespace {
const Byte* Decaler(const void* AAdresse, Integer ADecalage) { return static_cast<const Byte*>(AAdresse) + ADecalage; }
Byte* Decaler(void* AAdresse, Integer ADecalage) { return static_cast<Byte*>(AAdresse) + ADecalage; }
}  // namespace

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool ALiberationAutomatique, const TInfoType* AInfoType,
                                                             Integer ATaille)
    : TSerialisateurParametre(ALiberationAutomatique, AInfoType),
      FTaille(AInfoType ? AInfoType->FTaille : ATaille),
      FChamps(CreerPossede<TListeInfoParametresServiceInvocable>()) {}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::ChercherParametre(const String& ANomRelatif) {
  return FChamps->ChercherParametre(ANomRelatif);
}

void TSerialisateurParametreRecord::EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) {
  FChamps->EnregistrerParametres(ADictionnaire);
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                   const String& ANom) {
  std::vector<TConteneurParametre*> Champs;
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) Champs.push_back(AGestionnaire.GetOrCreate(FChamps->Parametres(I)));
  auto* Conteneur = new TConteneurParametreRecord(ANom, this);
  Conteneur->FConteneursChamps = std::move(Champs);
  return Conteneur;
}

void TSerialisateurParametreRecord::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  auto* Conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I)
    FChamps->Parametres(I)->ViderConteneur(Conteneur->FConteneursChamps[static_cast<size_t>(I)], ALiberer);
  Vider(AConteneur->FAdresseValeur, ALiberer);
}

void TSerialisateurParametreRecord::AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) {
  auto* Conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I)
    FChamps->Parametres(I)->AvantEcriture(ACadre, AValeur16, Conteneur->FConteneursChamps[static_cast<size_t>(I)]);
}

void TSerialisateurParametreRecord::ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) {
  auto* Conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I)
    FChamps->Parametres(I)->ApresLecture(ACadre, AValeur16, Conteneur->FConteneursChamps[static_cast<size_t>(I)]);
}

void TSerialisateurParametreRecord::Copier(const void* ASource, void* ADestination, bool ALiberer) {
  if (ASource == ADestination) return;
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) {
    TInfoParametreServiceInvocable* Champ = FChamps->Parametres(I);
    Champ->Copier(Decaler(ASource, Champ->FDecalage), Decaler(ADestination, Champ->FDecalage), ALiberer);
  }
}

void TSerialisateurParametreRecord::Vider(void* AAdresse, bool ALiberer) {
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) {
    TInfoParametreServiceInvocable* Champ = FChamps->Parametres(I);
    Champ->Vider(Decaler(AAdresse, Champ->FDecalage), ALiberer);
  }
}

void TSerialisateurParametreRecord::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  auto* Conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) {
    TInfoParametreServiceInvocable* Champ = FChamps->Parametres(I);
    TConteneurParametre* ConteneurChamp = Conteneur->FConteneursChamps[static_cast<size_t>(I)];
    Champ->Copier(Decaler(AConteneur->FAdresseValeur, Champ->FDecalage), ConteneurChamp->FAdresseValeur, false);
    try {
      Champ->EcrireValeur(ConteneurChamp, AFormatter, false);
    } catch (...) {
      Champ->ViderConteneur(ConteneurChamp, false);  // it held a copy only
      throw;
    }
    Champ->ViderConteneur(ConteneurChamp, false);
  }
}

void TSerialisateurParametreRecord::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  auto* Conteneur = static_cast<TConteneurParametreRecord*>(AConteneur);
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) {
    TInfoParametreServiceInvocable* Champ = FChamps->Parametres(I);
    // A field that lies inside the record is read straight into it when its kind allows.
    ISerialisateurParametre* Serialisateur = Champ->Serialisateur();
    if (Serialisateur && Champ->FDecalage >= 0 && Champ->FDecalage < FTaille &&
        Serialisateur->LireDans(Decaler(AConteneur->FAdresseValeur, Champ->FDecalage),
                                FTaille - Champ->FDecalage, AFormatter))
      continue;
    TConteneurParametre* ConteneurChamp = Conteneur->FConteneursChamps[static_cast<size_t>(I)];
    // A failure leaves what was read in the field's container, which owns it until emptied.
    Champ->LireValeur(ConteneurChamp, AFormatter, false);
    Champ->Copier(ConteneurChamp->FAdresseValeur, Decaler(AConteneur->FAdresseValeur, Champ->FDecalage), false);
    Champ->ViderConteneur(ConteneurChamp, false);
  }
}

void TSerialisateurParametreRecord::ConstruireValeur(void* AAdresse) {
  if (FInfoType && FInfoType->FConstruire) {
    FInfoType->FConstruire(AAdresse);
    return;
  }
  std::memset(AAdresse, 0, static_cast<size_t>(FTaille));
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) {
    TInfoParametreServiceInvocable* Champ = FChamps->Parametres(I);
    Champ->Serialisateur()->ConstruireValeur(Decaler(AAdresse, Champ->FDecalage));
  }
}

void TSerialisateurParametreRecord::DetruireValeur(void* AAdresse) {
  if (FInfoType && FInfoType->FConstruire) {
    if (FInfoType->FDetruire) FInfoType->FDetruire(AAdresse);
    return;
  }
  for (Integer I = FChamps->NombreParametres(); I-- > 0;) {
    TInfoParametreServiceInvocable* Champ = FChamps->Parametres(I);
    Champ->Serialisateur()->DetruireValeur(Decaler(AAdresse, Champ->FDecalage));
  }
}

Int64 TSerialisateurParametreRecord::TailleMinimaleEcrite() {
  Int64 Total = 0;
  for (Integer I = 0; I < FChamps->NombreParametres(); ++I) {
    if (ISerialisateurParametre* S = FChamps->Parametres(I)->Serialisateur()) Total += S->TailleMinimaleEcrite();
  }
  return Total;
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireLongInt(FTaille);
  FChamps->Serialiser(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
  LongInt Taille = 0;
  AFormatter->LireLongInt(Taille);
  if (Taille < 0) throw EReadError(Texte(SErreurLectureFlux));
  FTaille = Taille;
  FChamps->Deserialiser(AFormatter, AFormat);
}

void TSerialisateurParametreRecord::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EcrireElementTrace(AFormatter, u"Taille", [&] { AFormatter->EcrireLongInt(FTaille); });
  EcrireElementTrace(AFormatter, u"InfoChamps", [&] { FChamps->SerialiserTraceInvocation(AFormatter, AFormat); });
}

}  // namespace qv
