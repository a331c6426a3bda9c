// The serialiser of values written as their bytes: integers, characters, enumerations, floats,
// sets, GUIDs, and any value of a type described without type information.
//
// Written form: the value's bytes as one buffer (EcrireTampon: little-endian, no count; the
// formatter with sizes puts its size before it). Serialised form: the size (Int32).
//
// The raw form of a record (a stored record written as the bytes of its stored layout): made
// with the record's descriptor and the serialiser of its C++ value, it writes the record's
// image in the layout of the original 32-bit build: Taille() bytes, zero-filled, each field's
// bytes at its stored offset (FDecalageStocke), nested records and fixed-size arrays in place,
// references (strings, dynamic arrays, interfaces, objects) left as zeros since their bytes
// meant nothing outside the process. Reading puts the plain fields back and leaves references
// empty.
//
// Every Boolean read as bytes (a Boolean value, or one inside a record or a fixed-size array,
// whether read alone, as a record's field or in a stored image) is made 0 or 1: any non-zero byte
// is True, as the formatter's Boolean reader reads it.
#pragma once

#include "core/serial/SerialisationGenerique.h"

namespace qv {

class TSerialisateurParametreRaw : public TSerialisateurParametre {
  QV_CLASSE(TSerialisateurParametreRaw)
 public:
  explicit TSerialisateurParametreRaw(bool ALiberationAutomatique = true, Integer ATaille = 0,
                                      const TInfoType* AInfoType = nullptr);
  // The stored image of a record of type AEnregistrement (ATaille bytes); ASerialisateurValeur
  // handles its C++ value (copy, empty, construction).
  TSerialisateurParametreRaw(const TInfoType* AEnregistrement, Integer ATaille,
                             TRef<ISerialisateurParametre> ASerialisateurValeur);

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) override;
  void Copier(const void* ASource, void* ADestination, bool ALiberer) override;
  void Vider(void* AAdresse, bool ALiberer) override;
  void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) override;
  // The bytes of a value of at most 16 bytes (integers, booleans, reals, dates, enumerations,
  // sets, GUIDs); not the stored image of a record.
  bool LireDans(void* AAdresse, Integer APlace, IFormatter* AFormatter) override;
  Integer Taille() override { return FTaille; }
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  Integer TailleMemoire() override;
  Int64 TailleMinimaleEcrite() override { return FTaille; }

  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A negative size is refused with the read error.
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  bool EstImageEnregistrement() const { return static_cast<bool>(FSerialisateurValeur); }

 protected:
  void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  // The Booleans of a value just read as bytes made 0 or 1 (any non-zero byte is True).
  void NormaliserBooleensLus(Byte* AValeur) const;

  Integer FTaille;
  TRef<ISerialisateurParametre> FSerialisateurValeur;  // only for the image of a record
};

// The stored image of a value of type AType (ATailleImage bytes from AImage, already zeroed),
// written from its C++ value; and the opposite.
void EcrireImageStockee(const TInfoType* AType, const void* AValeur, Byte* AImage, Integer ATailleImage);
void LireImageStockee(const TInfoType* AType, const Byte* AImage, Integer ATailleImage, void* AValeur);
// The Booleans of a stored image of type AType made 0 or 1, as reading them makes them.
void NormaliserBooleensImage(const TInfoType* AType, Byte* AImage, Integer ATailleImage);

}  // namespace qv
