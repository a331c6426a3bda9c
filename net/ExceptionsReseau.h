// The network exceptions and the lookup of the application that holds a local port.
//
// Each exception composes its message once, when it is built, from its fields: a later change
// of a field does not change the message.
//
// The owner of a local IPv4 port is read from the process file system: the first row of
// <proc>/net/tcp (or udp) whose local port is the port gives a socket inode; the process that
// holds a descriptor "socket:[inode]" in <proc>/<pid>/fd is the owner, named by its
// executable's file name (else its command name). Any failure, a row of inode 0 included,
// means no owner.
#pragma once

#include <optional>
#include <string>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(SConversionPortImpossible,
                  u"Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou "
                  u"essayer avec le n° de port correspondant.")
QV_RESOURCESTRING(SActivationImpossiblePortUtilise,
                  u"Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port.")
QV_RESOURCESTRING(SActivationImpossible,
                  u"Impossible d'activer l'application sur le port %s %d. Vérifier qu'il n'est pas déjà utilisé par "
                  u"une autre application.")
QV_RESOURCESTRING(SErreurReseau, u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").")

class EExceptionReseau : public Exception {
  QV_EXCEPTION_MEMBRES(EExceptionReseau, Exception)
};

class EConversionPortImpossible : public EExceptionReseau {
 public:
  explicit EConversionPortImpossible(const String& APort);
  [[noreturn]] void Lancer() const override { throw *this; }
  std::unique_ptr<Exception> Cloner() const override { return std::make_unique<EConversionPortImpossible>(*this); }
  String FPort;
};

class EActivationImpossible : public EExceptionReseau {
 public:
  EActivationImpossible(TypeDefinitionProtocole AProtocole, Integer APortNum);
  [[noreturn]] void Lancer() const override { throw *this; }
  std::unique_ptr<Exception> Cloner() const override { return std::make_unique<EActivationImpossible>(*this); }
  TypeDefinitionProtocole FProtocole;
  Integer FPortNum;
};

class EErreurReseau : public EExceptionReseau {
 public:
  EErreurReseau(Integer ACodeErreur, const String& AAdrDistant);
  [[noreturn]] void Lancer() const override { throw *this; }
  std::unique_ptr<Exception> Cloner() const override { return std::make_unique<EErreurReseau>(*this); }
  Integer FCodeErreur;
  String FAdrDistant;
};

// The name of the application that holds the local IPv4 port, nothing when none is found.
std::optional<String> ApplicationUtilisantPortTcp(Word APort);
std::optional<String> ApplicationUtilisantPortUdp(Word APort);
// The same over another process file system root (the tests give a folder of their own).
std::optional<String> ApplicationUtilisantPort(TypeDefinitionProtocole AProtocole, Word APort,
                                               const std::string& ARacineProc);

}  // namespace qv
