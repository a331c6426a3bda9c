#include "core/serial/SerialisateurParametre.h"

#include <cstring>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/serial/SerialisationGenerique.h"

namespace qv {

QV_RESOURCESTRING(SSerialisateurSansInfoType, u"%s : le type des valeurs de ce sérialiseur est inconnu.")

QV_DEFINIR_CLASSE(TSerialisateurParametre, TObjetSerialisable)

TSerialisateurParametre::TSerialisateurParametre(bool, const TInfoType* AInfoType)
    : TObjetSerialisable(true), FInfoType(AInfoType) {}

TInfoParametreServiceInvocable* TSerialisateurParametre::ChercherParametre(const String&) { return nullptr; }

void TSerialisateurParametre::EnregistrerParametres(TInfosParametresParNomComplet&) {}

void TSerialisateurParametre::ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) {
  Vider(AConteneur->FAdresseValeur, ALiberer);
}

void TSerialisateurParametre::AvantEcriture(void*, Word, TConteneurParametre*) {}

void TSerialisateurParametre::ApresLecture(void*, Word, TConteneurParametre*) {}

void TSerialisateurParametre::ConstruireValeur(void* AAdresse) {
  if (FInfoType && FInfoType->FConstruire)
    FInfoType->FConstruire(AAdresse);
  else
    std::memset(AAdresse, 0, static_cast<size_t>(TailleMemoire()));
}

void TSerialisateurParametre::DetruireValeur(void* AAdresse) {
  if (FInfoType && FInfoType->FDetruire) FInfoType->FDetruire(AAdresse);
}

bool TSerialisateurParametre::LireDans(void*, Integer, IFormatter*) { return false; }

void TSerialisateurParametre::SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  EcrireElementTrace(AFormatter, u"Classe", [&] { AFormatter->EcrireChaine(ClasseObjet().NomClasse()); });
  ElementsTrace(AFormatter, AFormat);
}

void TSerialisateurParametre::ElementsTrace(IFormatter*, const TCustomFormatSerialisation*) {}

void TSerialisateurParametre::LeverSansInfoType() {
  throw Exception(Texte(SSerialisateurSansInfoType, {ClasseObjet().NomClasse()}));
}

}  // namespace qv
