#pragma once
/// Whether the machine could reach a network at all: some interface other than loopback is
/// up and has an address. Says nothing of whether a given server answers.
namespace engine {

bool NetworkReachable();

}  // namespace engine
