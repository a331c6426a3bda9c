// Emptied vectors that a thread keeps for the next user of the same kind: a run of short-lived
// vectors (one per row of a list being made, one per object being built) takes the room of an
// earlier one back instead of allocating its own.
//
//   std::vector<T> V = TVecteursLibres<T>::Prendre();  // empty, with an earlier one's room if any
//   ...
//   TVecteursLibres<T>::Rendre(std::move(V));  // cleared here (its elements destroyed), room kept
//
// A thread keeps what was given back and not taken again: as many vectors as it had in use at
// once, each as large as the largest it held.
#pragma once

#include <utility>
#include <vector>

namespace qv {

template <class T>
class TVecteursLibres {
 public:
  TVecteursLibres() = delete;

  static std::vector<T> Prendre() {
    std::vector<std::vector<T>>& L = Libres();
    if (L.empty()) return {};
    std::vector<T> V = std::move(L.back());
    L.pop_back();
    return V;
  }
  static void Rendre(std::vector<T>&& AVecteur) {
    AVecteur.clear();
    if (AVecteur.capacity() != 0) Libres().push_back(std::move(AVecteur));
  }

 private:
  static std::vector<std::vector<T>>& Libres() {
    thread_local std::vector<std::vector<T>> LLibres;
    return LLibres;
  }
};

}  // namespace qv
