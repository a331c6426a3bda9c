// The generic proxy: runs a call on a local service from the descriptions of the method's
// parameters (one argument pack per call, values moved through containers, see
// core/ordres/InterfaceService.h for the bytes of a call and the ownership of objects).
//
// TProxyAutoServiceInvocable builds those descriptions from the interface's declaration
// (QV_INTERFACE_SERVICE), once per method, on the method's first call.
#pragma once

#include <memory>
#include <vector>

#include "core/ordres/InterfaceService.h"
#include "core/ordres/ProxyServiceInvocable.h"

namespace qv {

// One method as the generic proxy calls it.
struct TDescriptionMethode {
  const TMethodeService* FMethode = nullptr;
  std::unique_ptr<TListeInfoParametresServiceInvocable> FParametres;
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
  virtual const TDescriptionMethode* ChercherMethode(const String& ANom) = 0;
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
  // Builds the method's descriptions on its first request, and declares the classes of its
  // object parameters so that they can be read.
  const TDescriptionMethode* DescriptionMethode(Integer AIndiceMethode) override;
  const TDescriptionMethode* ChercherMethode(const String& ANom) override;

 private:
  const TInfosInterfaceService* FInfos;
  std::vector<std::unique_ptr<TDescriptionMethode>> FMethodes;
};

}  // namespace qv
