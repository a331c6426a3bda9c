// The generic proxy: runs a call on a local service from the descriptions of the method's
// parameters (one argument pack per call, values moved through containers, see
// core/ordres/InterfaceService.h for the bytes of a call and the ownership of objects).
//
// TProxyAutoServiceInvocable builds those descriptions from the interface's declaration
// (QV_INTERFACE_SERVICE), once per method, on the method's first call (or its first description to
// a client). A serialiser declared for a parameter of a method not built yet is checked at once
// against the descriptions that every proxy of the interface builds (made once per program), and
// given to the parameter when the proxy builds the method: a proxy's declarations cost no
// description of the methods it never calls.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

// One method as the generic proxy calls it and describes it to clients.
struct TDescriptionMethode {
  // Nil for a method described only: IInterface's, and those of a proxy read back.
  const TMethodeService* FMethode = nullptr;
  std::unique_ptr<TListeInfoParametresServiceInvocable> FParametres;
  String FNom;
  // The bytes of its arguments, Self included, on the stack of the original 32-bit build.
  Word FTaillePile = 0;
  // Its result came back in a register (then "Result", its first description, is out only);
  // a result that did not was a hidden by-address argument (out and by address).
  bool FEstFonction = false;
  // Sent with each call; tested while the server is in exclusive mode (bit 1: subject to it,
  // bit 4: allowed to the clients that do not hold it, bit 8: to the one that holds it).
  Integer FAutorisationsSpeciales = 0;
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable {
  QV_CLASSE(TProxyGeneriqueServiceInvocable)
 public:
  using TProxyServiceInvocable::TProxyServiceInvocable;

  // Reads the input parameters with a binary formatter (UTF-8, raising on errors) carrying
  // AContexte, calls the implementation's method AIndiceMethode and writes the output
  // parameters into AParametresSortie. An unknown method number, a proxy without
  // implementation and bytes that do not hold the parameters raise (the last with the
  // formatter's read error); the objects of the call are freed in every case.
  void Invoquer(Integer AIndiceMethode, IContexteSerialisation* AContexte, const TBytes& AParametresEntree,
                TBytes& AParametresSortie) override;

  // The method of that wire number (cPremiereMethodeService + its position); nil when there is
  // none, IInterface's numbers 0 to 2 included.
  virtual const TDescriptionMethode* DescriptionMethode(Integer AIndiceMethode) = 0;
  // The method of that name (case ignored); nil when absent. Services use it to give a
  // parameter a serialiser of their own after the proxy is built.
  virtual TDescriptionMethode* ChercherMethode(const String& ANom) = 0;

  // Makes the serialiser of a parameter from its method's descriptions (those of the proxy).
  using TFabriqueSerialisateur = std::function<TRef<ISerialisateurParametre>(TListeInfoParametresServiceInvocable&)>;
  // The descriptions that a serialiser declared on the method of that name is checked against:
  // the method's own; nil when the proxy has no such method.
  virtual TListeInfoParametresServiceInvocable* ParametresADeclarer(const String& ANomMethode);
  // Gives the parameter ANomParametre (dotted) of the method of that name the serialiser that
  // AFabrique makes, once checked against ParametresADeclarer (the method and the parameter exist).
  virtual void DeclarerSerialisateur(const String& ANomMethode, const String& ANomParametre, TFabriqueSerialisateur AFabrique);
};

// Declarations put off together on the methods of one interface's proxies, kept for the
// program's life and never changed once given to a proxy: per declaration, the position of its
// method (PositionMethode's), its parameter (dotted) and the index of the maker, among those given
// with the batch, that makes its serialiser; FClasses: the classes of the object parameters of the
// descriptions every proxy of the interface builds for those methods, each once.
struct TLotDeclarationsDifferees {
  struct TDeclaration {
    Integer FPosition;
    Integer FFabrique;
    const String* FParametre;
  };
  std::vector<TDeclaration> FDeclarations;
  std::vector<const TClasse*> FClasses;
  // Set with FClasses: the declarations' positions lie between these, their makers' indexes
  // below FNombreFabriques.
  Integer FPositionMin = 0, FPositionMax = -1, FNombreFabriques = 0;
  bool FPrepare = false;
};

// A maker of a batch's serialisers: a plain function and what it makes them over (a table that
// outlives the proxy's methods).
struct TFabriqueLot {
  TRef<ISerialisateurParametre> (*FFabriquer)(void* AContexte, TListeInfoParametresServiceInvocable& AParametres);
  void* FContexte;
};

class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  QV_CLASSE(TProxyAutoServiceInvocable)
 public:
  // A proxy read from a stream knows no interface: it has no methods.
  explicit TProxyAutoServiceInvocable(bool ALiberationAutomatique = true, const TInfosInterfaceService* AInfos = nullptr);

  // A proxy of the service interface I (declared with QV_INTERFACE_SERVICE).
  template <class I>
  static TRef<TProxyAutoServiceInvocable> Creer() {
    return ::qv::Creer<TProxyAutoServiceInvocable>(true, &I::InfosService());
  }

  const TInfosInterfaceService* InfosService() const { return FInfos; }
  // The name of the interface ("IServiceEleve").
  const String& NomService() const { return FInfos ? FInfos->Nom() : FNomService; }
  // IInterface's three, then the interface's own (from cPremiereMethodeService).
  Integer NombreMethodes() const { return static_cast<Integer>(FMethodes.size()); }
  // The description at that position, built on its first request (the classes of its object
  // parameters are then declared, so that they can be read); nil out of range.
  TDescriptionMethode* Methode(Integer APosition);
  const TDescriptionMethode* DescriptionMethode(Integer AIndiceMethode) override;
  TDescriptionMethode* ChercherMethode(const String& ANom) override;
  // A method not built yet: the descriptions every proxy of the interface builds, made once per
  // program (the classes of their object parameters declared again at each call).
  TListeInfoParametresServiceInvocable* ParametresADeclarer(const String& ANomMethode) override;
  // A method not built yet gets the serialiser when it is built (the declarations on one method
  // in their order).
  void DeclarerSerialisateur(const String& ANomMethode, const String& ANomParametre, TFabriqueSerialisateur AFabrique) override;
  // The position of the method of that name (as declared, then ignoring case), -1 when none.
  Integer PositionMethode(const String& ANom) const;
  // Whether the description at that position is built (a method's, on its first request).
  bool MethodeConstruite(Integer APosition) const {
    return APosition >= 0 && static_cast<size_t>(APosition) < FMethodes.size() && FMethodes[static_cast<size_t>(APosition)];
  }
  // DeclarerSerialisateur on the method at APosition (PositionMethode's) for a declaration
  // already checked on the descriptions every proxy of the interface builds: while the method is
  // not built, given to it when it is (the classes of those descriptions' object parameters
  // declared, as ParametresADeclarer does), and true; false, nothing done, for a method built
  // or out of range, or a proxy without interface. AParametreGarde is kept by address: it
  // outlives the proxy (a declaration kept for the program's life).
  bool DiffererSerialisateur(Integer APosition, const String& AParametreGarde, TFabriqueSerialisateur AFabrique);
  // DiffererSerialisateur for every declaration of ALot at once, in its order, each serialiser
  // made by AFabriques[its FFabrique] when its method is built: the batch's classes declared, and
  // true; false, nothing done, when one of its methods is built or out of range, or for a proxy
  // without interface. ALot is kept by address (a batch kept for the program's life).
  bool DiffererLot(const TLotDeclarationsDifferees& ALot, std::vector<TFabriqueLot> AFabriques);
  // Fills ALot's FClasses and bounds from its declarations' methods (this proxy's interface);
  // a batch is put off only once prepared.
  void PreparerLot(TLotDeclarationsDifferees& ALot) const;
  // Room for ANombre more declarations put off until their method is built.
  void PrevoirDeclarationsDifferees(size_t ANombre) {
    const size_t Voulu = FDeclarationsDifferees.size() + ANombre;
    if (Voulu > FDeclarationsDifferees.capacity())
      FDeclarationsDifferees.reserve(std::max(Voulu, 2 * FDeclarationsDifferees.capacity()));
  }
  // Raises for a method the interface does not have.
  void DefinirAutorisationsSpeciales(const String& ANomMethode, Integer AAutorisations);

  // Complete form: the service GUID (16 bytes), NomService (String), the count of methods
  // (Int32), then each method: its name (String), its stack size (Word), its function flag
  // (Boolean), its special authorisations (Int32) and its parameter descriptions (their list's
  // form, core/serial/SerialisationGenerique.h; the offsets are those of the original build's
  // call frame, core/ordres/InterfaceService.h). A proxy read back describes its methods and
  // can call none of them.
  void Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 private:
  // A serialiser declared for a method not built yet, or a batch of them (FLot, its makers in
  // FFabriquesLot; FPosition is then unused), kept until the proxy dies.
  struct TDeclarationDifferee {
    Integer FPosition;
    String FParametre;  // empty when the name is kept elsewhere
    const String* FParametreGarde;
    TFabriqueSerialisateur FFabrique;
    const TLotDeclarationsDifferees* FLot = nullptr;
    std::vector<TFabriqueLot> FFabriquesLot;
    const String& Parametre() const { return FParametreGarde ? *FParametreGarde : FParametre; }
  };

  const TInfosInterfaceService* FInfos;
  String FNomService;  // a proxy read back's (one of an interface has its interface's)
  std::vector<std::unique_ptr<TDescriptionMethode>> FMethodes;
  // How many of FMethodes are built (none: no declaration's method can be).
  size_t FNombreConstruites = 0;
  std::vector<TDeclarationDifferee> FDeclarationsDifferees;
};

}  // namespace qv
