// The serialiser of records, field by field from the record's field descriptions (each with its
// C++ offset and its own serialiser).
//
// Written form: the fields in order, each in its own form, with no size, count or padding:
// a record { Integer; Byte; Integer } takes 4 + 1 + 4 = 9 bytes with the binary formatter.
// Serialised form: the record's size (Int32), then its field list.
#pragma once

#include <memory>

#include "core/serial/SerialisationGenerique.h"

namespace qv {

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreRecord)
 public:
  explicit TSerialisateurParametreRecord(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr,
                                         Integer ATaille = 0);

  // The field descriptions, owned by the serialiser.
  TListeInfoParametresServiceInvocable& Champs() { return *FChamps; }

  TInfoParametreServiceInvocable* ChercherParametre(const String& ANomRelatif) override;
  void EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;
  void ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  // Each field is copied into its container, written, and its container emptied.
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  // Each field that can be is read straight into the record (LireDans: integers, booleans,
  // reals, dates, strings...); any other is read into its container, copied into the record,
  // and its container emptied.
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  Integer Taille() override { return FTaille; }
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  Int64 TailleMinimaleEcrite() override;

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  Integer FTaille;
  std::unique_ptr<TListeInfoParametresServiceInvocable> FChamps;
};

}  // namespace qv
