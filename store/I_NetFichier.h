// The file object of a base as its formatters and providers see it (store/NetFichier.h
// implements it), and the opening modes of base files.
#pragma once

#include <memory>
#include <vector>

#include "core/serial/Erreur.h"
#include "core/base/Progression.h"

namespace qv {

class TCompresseurZip;
class TCustomNetDonnee;
class TFichierReseau;
class TNetBase;
struct IBinaryFormatter;

// How a base file is opened, and whom it lets in beside (sharing is an advisory lock):
//   GOF_Aucun                      read         others may read, not write
//   GOF_LectureSeule               read         others may read and write
//   GOF_LectureEcriture            read, write  others may read, not write
//   GOF_LectureEcritureExclusive   read, write  nobody else
//   GOF_LectureSeuleExclusive      read         others may read, not write
QV_ENUMERATION(TypeModeOuvertureFichier, GOF_Aucun, GOF_LectureSeule, GOF_LectureEcriture,
               GOF_LectureEcritureExclusive, GOF_LectureSeuleExclusive)
using TModeOuvertureFichierDynArray = std::vector<TypeModeOuvertureFichier>;

struct INetFichier : virtual IInterface {
  static constexpr TGUID IID = GUID("{281B1478-A97C-4F1B-A2D1-E0E9C307DA96}");
  // The full name takes the extension (given with its dot).
  virtual void SetExtension(const String& AExtension) = 0;
  virtual String GetExtension() = 0;
  virtual String GetNomComplet() = 0;
  virtual void SetNomBase(const String& ANom, bool APrendreExtension, TRef<IErreur>& AErreur) = 0;
  virtual bool Existe() = 0;
  virtual bool Supprimer() = 0;
  // The open handle (nil while closed), and its exchange for another (the old one returned).
  virtual TFichierReseau* GetHandle() = 0;
  virtual std::unique_ptr<TFichierReseau> EchangerHandle(std::unique_ptr<TFichierReseau> AHandle) = 0;
  virtual TNetBase* GetNetBase() = 0;
  virtual Integer NombreNetDonnees() = 0;
  // Nil past the end.
  virtual TCustomNetDonnee* GetNetDonnee(Integer AIndice) = 0;
  virtual void CopierVers(const String& ANom, bool ACopieDisque, TRef<IErreur>& AErreur, bool AAvecExtension) = 0;
  virtual void EcrireDansFormatter(IBinaryFormatter* AFormatter) = 0;
  virtual bool AjouterAuZip(TCompresseurZip* AZip) = 0;
  virtual void CreerFichier(TypeModeOuvertureFichier AMode, TRef<IErreur>& AErreur) = 0;
  virtual void Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, TRef<IErreur>& AErreur) = 0;
  virtual void Fermer() = 0;
  virtual void Flush() = 0;
  virtual Int64 Taille() = 0;
  // AListe (may be nil) receives the class names of the in-memory tables read.
  virtual void Lire(std::vector<String>* AListe, IProgression* AProgression, TRef<IErreur>& AErreur) = 0;
  // Without a target, the file's own content is replaced; otherwise its image goes into it.
  virtual void Ecrire(IBinaryFormatter* ACible, IProgression* AProgression, TRef<IErreur>& AErreur) = 0;
};

}  // namespace qv
