// The serialiser of one type: moves values of that type between memory (a call's argument pack,
// a record, a container) and a formatter, knowing the type only through its descriptor. The
// serialiser classes are chosen by the type's kind (SerialisationAuto.h) and are themselves
// serialisable, so that a method's or a record's description can be written out.
//
// Sizes are those of this build: a value takes Taille() bytes in memory (a string, a dynamic
// array, an interface or an object reference takes the size of its C++ holder). Raw values are
// trivially copyable bytes.
//
// Serialised form (complete form, after the class name): nothing in this class; each kind adds
// its configuration (see its header).
#pragma once

#include "core/serial/FSTraceInfoInvocation.h"
#include "core/serial/ObjetSerialisable.h"

namespace qv {

class TInfoParametreServiceInvocable;
class TInfosParametresParNomComplet;
class TConteneurParametre;
class TGestionnaireConteneurs;

struct ISerialisateurParametre : virtual IInterface {
  static constexpr TGUID IID = GUID("{BAC53061-D6D5-4963-857D-48129418906F}");

  // The description of a field or element below this type, by its name relative to it (dotted
  // for deeper levels, case ignored); nil when none.
  virtual TInfoParametreServiceInvocable* ChercherParametre(const String& ANomRelatif) = 0;
  // Registers the descriptions below this type (fields, element) under their full names.
  virtual void EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) = 0;
  // A new container for a value of this type; the field and element containers it refers to
  // come from AGestionnaire, which owns every container.
  virtual TConteneurParametre* CreerConteneur(TGestionnaireConteneurs& AGestionnaire, const String& ANom) = 0;
  // Empties the container's value (and first the field or element containers).
  virtual void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) = 0;
  // Called before a value is written and after it is read; passed on to fields and elements.
  virtual void AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) = 0;
  virtual void ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) = 0;
  // Copies the value at ASource over the one at ADestination; with ALiberer, objects that the
  // destination loses are freed.
  virtual void Copier(const void* ASource, void* ADestination, bool ALiberer) = 0;
  // Empties the value (zero, empty string, nil reference, empty array); with ALiberer, objects
  // held are freed.
  virtual void Vider(void* AAdresse, bool ALiberer) = 0;
  // The container's value on the formatter; AContenuSeul writes and reads only the content of
  // an interface or object (into the one the container holds when reading).
  virtual void EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) = 0;
  virtual void LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AContenuSeul) = 0;
  // The size of a value in memory.
  virtual Integer Taille() = 0;

  // What C++ adds, since values are typed objects and not bytes:
  // builds a value-initialised value of the type in place, and destroys one (freeing no object).
  virtual void ConstruireValeur(void* AAdresse) = 0;
  virtual void DetruireValeur(void* AAdresse) = 0;
  // The bytes a value held in a container takes (Taille, except for the stored image of a
  // record, whose Taille is its stored size).
  virtual Integer TailleMemoire() = 0;
  // The least number of bytes the written form of a value takes: counts read from a stream are
  // bounded with it before anything is allocated.
  virtual Int64 TailleMinimaleEcrite() = 0;
  // Reads a value straight into the one built at AAdresse, which has APlace bytes of room, as
  // reading into an emptied container then Copier would: the value receives what was read
  // (zeros or an empty string after a read that gives -1) and is left as it was when the read
  // raises. False, nothing read, for a kind that is read only through its container or a value
  // that does not fit (records read their fields so, see SerialisateurParametreRecord.h).
  virtual bool LireDans(void* AAdresse, Integer APlace, IFormatter* AFormatter) = 0;
};

// The base of the serialiser classes. Always self-destroying: serialisers are shared by
// counted references (and read back from streams as interfaces).
class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSTraceInfoInvocation {
  QV_CLASSE(TSerialisateurParametre)
  QV_INTERFACES(TObjetSerialisable, ISerialisateurParametre, IFSTraceInfoInvocation)
 public:
  // AInfoType: the type the serialiser was made for (nil for one read from a stream: such a
  // serialiser describes, it cannot build values of kinds whose C++ type it does not know).
  explicit TSerialisateurParametre(bool ALiberationAutomatique = true, const TInfoType* AInfoType = nullptr);

  TInfoParametreServiceInvocable* ChercherParametre(const String& ANomRelatif) override;
  void EnregistrerParametres(TInfosParametresParNomComplet& ADictionnaire) override;
  void ViderConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void AvantEcriture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;
  void ApresLecture(void* ACadre, Word AValeur16, TConteneurParametre* AConteneur) override;
  // Through the type descriptor's FConstruire / FDetruire; zero-filled bytes without one.
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  Integer TailleMemoire() override { return Taille(); }
  // False: through the container.
  bool LireDans(void* AAdresse, Integer APlace, IFormatter* AFormatter) override;

  // The trace form: an item "Classe" with the class name, then ElementsTrace.
  void SerialiserTraceInvocation(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  const TInfoType* InfoType() const { return FInfoType; }

 protected:
  // What a kind adds to the trace after "Classe".
  virtual void ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat);
  // Raises: this serialiser was read from a stream and does not know the C++ type of its values.
  [[noreturn]] void LeverSansInfoType();

  const TInfoType* FInfoType;
};

// Writes an item of a trace form: a block of that name holding what AEcrire writes.
template <class F>
void EcrireElementTrace(IFormatter* AFormatter, const String& ANom, F&& AEcrire) {
  AFormatter->DebutEcritureBloc(ANom);
  AEcrire();
  AFormatter->FinEcritureBloc();
}

}  // namespace qv
